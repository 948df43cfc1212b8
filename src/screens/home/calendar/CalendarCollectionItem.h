/// One shelf of the flower collection, with a place for each of three months.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeTool.h"

namespace Corvane::UI {

class CalendarCollectionItem final : public Component {
public:
    static constexpr int kSlots = 3;

    // One entry for each slot.
    std::vector<Ref<SceneObject>> potGoes;
    std::vector<Ref<Image>> potImages;
    std::vector<Ref<Image>> potFlowers;
    std::vector<Ref<Text>> dateTexts;

    void Bind(Fields& fields) override;

    void HideAll();
    /// Shows the flower that the date's month has reached. Does nothing for an index without a slot.
    void UpdateItem(int index, const TimeTool::Date& date, int completedNum);
};

}  // namespace Corvane::UI
