/// The month's progress above the calendar: a count of water drops, four pots and the bars between them.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "screens/home/calendar/ChallengeMonth.h"
#include "screens/home/calendar/FlowerPot.h"

namespace Corvane::UI {

class FlowerShelf final : public Component {
public:
    std::vector<Ref<FlowerPot>> pots;
    std::vector<Ref<Image>> waterDropProgress;
    Ref<Text> curWaterDropNum;
    Ref<ParticleSystem> flowerComeoutParticle;

    void Bind(Fields& fields) override;

    /// Shows the state at once, ending any animation.
    void UpdateDetailInfo(const ChallengeMonth& month, int wins);
    /// Goes on from the state of one win less, and opens the flower that this win has earned.
    void PlayProgressForward(const ChallengeMonth& month, int wins);

private:
    void UpdateWaterDropProgress(const ChallengeMonth& month, int wins);
    void UpdateMonthFlowers(const ChallengeMonth& month, int wins);
    void Bloom(FlowerPot& pot);

    Scope mAnimation;
};

}  // namespace Corvane::UI
