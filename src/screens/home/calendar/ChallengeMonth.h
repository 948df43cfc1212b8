/// One month of daily challenges: its place in the calendar, and how far its wins grow its flower.
#pragma once

#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/time/TimeTool.h"

namespace Corvane::UI {

struct ChallengeMonth {
    static constexpr int kStages = 4;
    static constexpr int kBars = kStages - 1;

    int year = 0;
    int month = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the linter misreads defaulted comparisons.
    auto operator<=>(const ChallengeMonth&) const = default;

    static ChallengeMonth Of(const TimeTool::Date& date) { return {date.Year, date.Month}; }
    /// The month of the first challenge.
    static ChallengeMonth First() { return {2023, 12}; }
    static ChallengeMonth Current() { return Of(TimeTool::GetDate()); }

    /// So many months later, but neither before the first month nor after the current one.
    ChallengeMonth Paged(int months) const;
    TimeTool::Date Day(int day) const { return {year, month, day}; }
    int Days() const { return TimeTool::GetDays(year, month); }
    /// "Mar 2026", in every language.
    std::string Title() const;

    /// The wins at which each stage of the flower blooms.
    std::array<int, kStages> Milestones() const { return {1, 7, 14, Days()}; }
    /// 0 without a win, up to `kStages` when every day is won.
    int Stage(int wins) const;
    /// How full the bars between the pots are.
    std::array<float, kBars> BarFills(int wins) const;
    SpritePtr FlowerSprite(int stage, bool grey = false) const;
};

}  // namespace Corvane::UI
