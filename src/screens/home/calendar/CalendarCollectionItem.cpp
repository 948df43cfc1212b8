/*
 * Fills one row of the collection. The four bound lists run in parallel, so one index picks a pot,
 * its two images and its caption.
 */
#include "screens/home/calendar/CalendarCollectionItem.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"
#include "screens/home/calendar/ChallengeMonth.h"

namespace Corvane::UI {

void CalendarCollectionItem::Bind(Fields& fields) {
    fields(FIELD(potGoes));
    fields(FIELD(potImages));
    fields(FIELD(potFlowers));
    fields(FIELD(dateTexts));
}

void CalendarCollectionItem::HideAll() {
    for (const Ref<SceneObject>& pot : potGoes) pot->SetActive(false);
}

void CalendarCollectionItem::UpdateItem(int index, const TimeTool::Date& date, int completedNum) {
    // Only potGoes is measured, so the other three lists must be at least as long.
    if (index < 0 || index >= std::ssize(potGoes)) return;
    const ChallengeMonth month = ChallengeMonth::Of(date);
    // Eight wins have passed the milestones 1 and 7, so the stage is 2 and the pot is "tex_pot_2".
    const int stage = month.Stage(completedNum);
    potGoes[index]->SetActive(true);
    potImages[index]->sprite = AssetLoader::LoadSprite(fmt::format("tex_pot_{}", stage), Res::ATLAS_FLOWERS);
    potFlowers[index]->sprite = month.FlowerSprite(stage);
    dateTexts[index]->text = month.Title();
}

}  // namespace Corvane::UI
