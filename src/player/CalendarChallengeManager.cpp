/*
 * Keeps one record per started date, in a map by date key, and saves the whole map when a record
 * is added or won. A screen sets the date being played first; starting a challenge and winning it
 * both find their record through that date. Progress on an unfinished board is not stored here but
 * worked out from the board's snapshot.
 */
#include "player/CalendarChallengeManager.h"

#include "engine/store/SaveStore.h"
#include "game/snapshot/SaveManager.h"

namespace TileGame::Scripts {

namespace {

/// The month of the first daily challenge.
constexpr TimeTool::Date kFirstMonth{2023, 12, 1};
constexpr int kDecember = 12;

// January 2025 gives December 2024; other months only step down by one.
TimeTool::Date MonthBefore(const TimeTool::Date& month) {
    return month.Month == 1 ? TimeTool::Date{month.Year - 1, kDecember, 1}
                            : TimeTool::Date{month.Year, month.Month - 1, 1};
}

}  // namespace

void CalendarChallengeStruct::UpdateChallenge(bool completed) {
    if (!completed) return;
    isCompleted = true;
    // Saves the manager's map, so the win is written only if this record is the one held there,
    // not a copy.
    CalendarChallengeManager::Instance().Save();
}

void CalendarChallengeStruct::Describe(RecordFields& field) {
    field("dateKey", dateKey);
    field("tileCount", tileCount);
    field("isCompleted", isCompleted);
}

const CalendarChallengeStruct& CalendarChallengeManager::AddCalendarChallenge(int tileCount) {
    if (!mHasEnterDate) throw std::logic_error("A daily challenge was started without a date");
    return AddCalendarChallenge(EnterDateKey(), {EnterDateKey(), tileCount});
}

const CalendarChallengeStruct& CalendarChallengeManager::AddCalendarChallenge(
    const std::string& dateKey, CalendarChallengeStruct dcData) {
    // An existing record wins over the new one, so replaying a date keeps its completed mark and
    // its first tile count.
    const auto [entry, added] = mCalendarData.try_emplace(dateKey, std::move(dcData));
    if (added) Save();
    return entry->second;
}

void CalendarChallengeManager::HandleCalendarChallengeWin() {
    const auto entry = mCalendarData.find(EnterDateKey());
    // A date without a record is passed over; winning never creates one.
    if (entry != mCalendarData.end()) entry->second.UpdateChallenge(true);
}

const CalendarChallengeStruct* CalendarChallengeManager::GetCalendarChallengeStruct(
    const std::string& dateKey) const {
    const auto entry = mCalendarData.find(dateKey);
    return entry == mCalendarData.end() ? nullptr : &entry->second;
}

const CalendarChallengeStruct* CalendarChallengeManager::GetCalendarChallengeStruct(
    const TimeTool::Date& date) const {
    return GetCalendarChallengeStruct(GetDataKey(date));
}

const CalendarChallengeStruct* CalendarChallengeManager::GetSelectDateCalendarChallengeStruct() const {
    return GetCalendarChallengeStruct(EnterDateKey());
}

bool CalendarChallengeManager::IsCompleted(const TimeTool::Date& date) const {
    const CalendarChallengeStruct* record = GetCalendarChallengeStruct(date);
    return record && record->IsCompleted();
}

float CalendarChallengeManager::GetCompletePercent(const std::string& dateKey) const {
    const CalendarChallengeStruct* record = GetCalendarChallengeStruct(dateKey);
    // A tile count of 0 must stop here, as it is the divisor below.
    if (!record || record->IsCompleted() || record->tileCount == 0) return 0.0f;
    const ChallengeGameSnapData* snapshot = SaveManager::Instance().GetChallengeGameSnapData(dateKey);
    // With 120 tiles and 90 left the result is 0.25. Without a snapshot all tiles count as left,
    // which gives 0.
    const int tilesLeft = snapshot ? snapshot->GetLeftTileCount() : record->tileCount;
    return static_cast<float>(record->tileCount - tilesLeft) / static_cast<float>(record->tileCount);
}

int CalendarChallengeManager::GetCompletedNum(int year, int month) const {
    int wins = 0;
    for (int day = TimeTool::GetDays(year, month); day >= 1; --day) {
        if (IsCompleted({year, month, day})) ++wins;
    }
    return wins;
}

std::vector<std::pair<TimeTool::Date, int>> CalendarChallengeManager::GetAllCompletedNumDict() const {
    std::vector<std::pair<TimeTool::Date, int>> months;
    // Starts at December of the current year, whatever the month now; months without wins drop out
    // below. In 2025 it visits 25 months, and a clock set before 2023 gives an empty list.
    for (TimeTool::Date month{TimeTool::GetYear(), kDecember, 1}; month >= kFirstMonth;
         month = MonthBefore(month)) {
        if (const int wins = GetCompletedNum(month.Year, month.Month)) months.emplace_back(month, wins);
    }
    return months;
}

void CalendarChallengeManager::Save() const {
    SaveStore::Save(SAVE_KEY, mCalendarData);
}

void CalendarChallengeManager::Load() {
    SaveStore::LoadInto(SAVE_KEY, mCalendarData);
}

}  // namespace TileGame::Scripts
