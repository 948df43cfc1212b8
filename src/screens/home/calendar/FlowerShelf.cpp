/*
 * Shows a month's wins as a number, bars and pots, either at once or animated. UpdateDetailInfo
 * sets everything, and PlayProgressForward builds on that state for one win less, touching only
 * the number, the bars and at most one pot. Filling and blooming share mAnimation, so one reset
 * ends both.
 */
#include "screens/home/calendar/FlowerShelf.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/core/GameFacade.h"

namespace Corvane::UI {
namespace {

constexpr float kFillSeconds = 0.3f;

}  // namespace

void FlowerShelf::Bind(Fields& fields) {
    fields(FIELD(pots));
    fields(FIELD(waterDropProgress));
    fields(FIELD(curWaterDropNum));
    fields(FIELD(flowerComeoutParticle));
}

void FlowerShelf::UpdateDetailInfo(const ChallengeMonth& month, int wins) {
    // Comes first, since a fill or fade still running would overwrite the values set below.
    mAnimation.Reset();
    flowerComeoutParticle->SetActive(false);
    curWaterDropNum->text = std::to_string(wins);
    UpdateWaterDropProgress(month, wins);
    UpdateMonthFlowers(month, wins);
}

void FlowerShelf::UpdateWaterDropProgress(const ChallengeMonth& month, int wins) {
    const auto fills = month.BarFills(wins);
    // The scene must supply at least kBars bars, as at() throws on a missing one.
    for (size_t bar = 0; bar < fills.size(); ++bar) waterDropProgress.at(bar)->fillAmount = fills[bar];
}

void FlowerShelf::UpdateMonthFlowers(const ChallengeMonth& month, int wins) {
    int stage = 0;
    for (const int milestone : month.Milestones()) {
        // The stage rises as the pot is picked, so pot 0 gets the sprites of stage 1.
        FlowerPot& pot = *pots.at(stage++);
        pot.flower->sprite = month.FlowerSprite(stage);
        pot.flowerGrey->sprite = month.FlowerSprite(stage, /*grey=*/true);
        pot.waterDropNum->text = std::to_string(milestone);
        pot.SetBloomed(wins >= milestone);
    }
}

void FlowerShelf::PlayProgressForward(const ChallengeMonth& month, int wins) {
    curWaterDropNum->text = std::to_string(wins);
    const Sequence filling(mAnimation);
    const auto fills = month.BarFills(wins);
    for (size_t bar = 0; bar < fills.size(); ++bar) {
        filling.Join(FillTo(waterDropProgress.at(bar), fills[bar], kFillSeconds));
    }
    const int stage = month.Stage(wins);
    // The seventh win lifts the stage from 1 to 2, so the pot at index 1 blooms once the bars have
    // filled. The eighth leaves the stage at 2 and opens nothing.
    if (stage > month.Stage(wins - 1)) filling.OnComplete([this, stage] { Bloom(*pots.at(stage - 1)); });
}

void FlowerShelf::Bloom(FlowerPot& pot) {
    // The one particle system serves every pot, so it is moved before it is shown and played.
    flowerComeoutParticle->transform().SetAnchoredPosition(pot.transform().AnchoredPosition());
    flowerComeoutParticle->SetActive(true);
    flowerComeoutParticle->Play();
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(Res::SOUND_FLOWER_COLLECT));
    pot.Bloom().TiedTo(mAnimation);
}

}  // namespace Corvane::UI
