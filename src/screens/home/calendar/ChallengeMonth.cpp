/*
 * Does the month arithmetic and turns a count of wins into stages, bar fills and sprite names.
 * Stage and BarFills read the same milestones, so pots and bars stay in step.
 */
#include "screens/home/calendar/ChallengeMonth.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"

namespace Corvane::UI {
namespace {

constexpr int kMonthsInYear = 12;
constexpr std::array<const char*, kMonthsInYear> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

ChallengeMonth ChallengeMonth::Paged(int months) const {
    // Counting months from zero lets paging cross a year by plain division: December 2023 plus 1
    // is 24288, which gives year 2024 and month 1.
    const int serial = year * kMonthsInYear + month - 1 + months;
    const ChallengeMonth wanted{serial / kMonthsInYear, serial % kMonthsInYear + 1};
    // The first month is applied last, so it wins even if the device's date lies before it.
    return std::max(First(), std::min(wanted, Current()));
}

std::string ChallengeMonth::Title() const {
    return fmt::format("{} {}", kMonthNames.at(month - 1), year);
}

int ChallengeMonth::Stage(int wins) const {
    const auto milestones = Milestones();
    // Counts the milestones that are at or below the wins, so 7 wins give stage 2.
    return static_cast<int>(std::ranges::upper_bound(milestones, wins) - milestones.begin());
}

std::array<float, ChallengeMonth::kBars> ChallengeMonth::BarFills(int wins) const {
    const auto milestones = Milestones();
    std::array<float, kBars> fills{};
    int from = 0;  // The first bar also counts the win that opens the first flower.
    for (int bar = 0; bar < kBars; ++bar) {
        const int to = milestones[bar + 1];
        // With 10 wins the bars are 1, (10 - 7) / (14 - 7) = 0.43 and 0.
        fills[bar] = static_cast<float>(std::clamp(wins, from, to) - from) / static_cast<float>(to - from);
        from = to;
    }
    return fills;
}

SpritePtr ChallengeMonth::FlowerSprite(int stage, bool grey) const {
    const std::string name = fmt::format("tex_{}_{}{}", month, stage, grey ? "_gray" : "");
    return AssetLoader::LoadSprite(name, Res::ATLAS_FLOWERS);
}

}  // namespace Corvane::UI
