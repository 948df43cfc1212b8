/*
 * Judges a timed event's cycle by comparing the clock with its start time, and clears the cycle's
 * own state when the next one begins.
 */
#include "player/ActivityData.h"

#include "framework/time/TimeTool.h"

namespace TileGame::Scripts {

bool ActivityData::IsOutOfDate() const {
    // A start time of 0 means never started. With a start at 1000 and a period of 100, 1100 is
    // still inside and 1101 is over.
    return lastActivityStartTime > 0 && TimeTool::GetCurTimeStamp() - lastActivityStartTime > activityPeriod;
}

bool ActivityData::NeedStartNewRound() const {
    return lastActivityStartTime > 0 && TimeTool::GetCurTimeStamp() - lastActivityStartTime > activityGapTime;
}

void ActivityData::StartNewRound() {
    lastActivityStartTime = TimeTool::GetCurTimeStamp();
    // An empty total reads as 0, so the new cycle counts from nothing.
    extParam.reset();
    hasHandleEnd = false;
    collectFlags.clear();
}

bool ActivityData::GetCollectState(int index) const {
    const auto flag = collectFlags.find(index);
    return flag != collectFlags.end() && flag->second;
}

void ActivityData::Describe(RecordFields& field) {
    field("activityName", activityName);
    field("activityPeriod", activityPeriod);
    field("activityGapTime", activityGapTime);
    field("lastActivityStartTime", lastActivityStartTime);
    field("hasHandleEnd", hasHandleEnd);
    field("extParam", extParam);
    field("collectFlags", collectFlags);
    field("tempNormalCollectGoldenNum", tempNormalCollectGoldenNum);
    field("tempChallengeCollectGoldenNum", tempChallengeCollectGoldenNum);
}

}  // namespace TileGame::Scripts
