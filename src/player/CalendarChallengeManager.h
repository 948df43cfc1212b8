/// Remembers which daily challenges were started and won, and which date is being played.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/Record.h"
#include "framework/core/Singleton.h"
#include "framework/time/TimeTool.h"
#include "player/Exchange.h"

namespace TileGame::Scripts {

/// The challenge of one date.
struct CalendarChallengeStruct {
    std::string dateKey;  ///< "yyyyMMdd"
    int tileCount = 0;
    bool isCompleted = false;

    bool IsCompleted() const { return isCompleted; }
    /// A win is saved and stays; false changes nothing.
    void UpdateChallenge(bool completed);

    void Describe(RecordFields& field);
};

class CalendarChallengeManager : public Singleton<CalendarChallengeManager> {
public:
    static constexpr const char* SAVE_KEY = "calendar.dc.save";

    void Init() override { Load(); }

    /// The date being played; none until a screen has chosen one.
    const std::optional<TimeTool::Date>& HasEnterDate() const { return mHasEnterDate; }
    void SetHasEnterDate(std::optional<TimeTool::Date> date) { mHasEnterDate = date; }
    /// The key of that date; empty when there is none.
    std::string EnterDateKey() const { return mHasEnterDate ? GetDataKey(*mHasEnterDate) : std::string(); }
    static std::string GetDataKey(const TimeTool::Date& date) { return date.ToStringPad0(); }

    /// Records the start of the date being played, and throws when there is none. Both forms return an
    /// existing record unchanged.
    const CalendarChallengeStruct& AddCalendarChallenge(int tileCount);
    const CalendarChallengeStruct& AddCalendarChallenge(const std::string& dateKey,
                                                        CalendarChallengeStruct dcData);
    void HandleCalendarChallengeWin();

    // None for a date that was never started.
    const CalendarChallengeStruct* GetCalendarChallengeStruct(const std::string& dateKey) const;
    const CalendarChallengeStruct* GetCalendarChallengeStruct(const TimeTool::Date& date) const;
    const CalendarChallengeStruct* GetSelectDateCalendarChallengeStruct() const;

    bool IsCompleted(const TimeTool::Date& date) const;
    bool TodayIsCompleted() const { return IsCompleted(TimeTool::GetDate()); }
    /// The share of an unfinished board that is cleared; otherwise 0.
    float GetCompletePercent(const std::string& dateKey) const;
    int GetCompletedNum(int year, int month) const;
    /// The first day and the number of wins of each month that has any, newest first.
    std::vector<std::pair<TimeTool::Date, int>> GetAllCompletedNumDict() const;

    void Save() const;
    void Load();

private:
    friend Singleton;
    CalendarChallengeManager() = default;
    /// An exchange cut short puts these back.
    void OnSingletonCreate() override { Exchange::KeepRecords(*this, mCalendarData, mHasEnterDate); }

    std::map<std::string, CalendarChallengeStruct> mCalendarData;
    std::optional<TimeTool::Date> mHasEnterDate;
};

}  // namespace TileGame::Scripts
