/// The saved state of one timed event, which runs in cycles.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/store/Record.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

struct ActivityData {
    std::string activityName;
    int activityPeriod = 0;   ///< Seconds that a cycle lasts.
    int activityGapTime = 0;  ///< Seconds from a cycle's start until the next may start.
    int64_t lastActivityStartTime = 0;
    bool hasHandleEnd = false;
    std::optional<int> extParam;       ///< The golden tiles of this cycle.
    std::map<int, bool> collectFlags;  ///< Claimed tiers, by position.
    // Golden tiles of boards not yet won: the normal level's, and the daily challenges' by date key.
    int tempNormalCollectGoldenNum = 0;
    std::map<std::string, int> tempChallengeCollectGoldenNum;

    int64_t EndTime() const { return lastActivityStartTime + activityPeriod; }
    /// The cycle is over; its last second still counts.
    bool IsOutOfDate() const;
    bool NeedStartNewRound() const;
    /// The counts of unfinished boards stay.
    void StartNewRound();

    int GetExtparamAsInt() const { return extParam.value_or(0); }
    void UpdateExtparam(std::optional<int> newParam) { extParam = newParam; }
    bool GetCollectState(int index) const;
    void SetCollectState(int index) { collectFlags[index] = true; }

    void Describe(RecordFields& field);
};

}  // namespace TileGame::Scripts
