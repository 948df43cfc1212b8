/// Runs the timed events, from level 40. The one event is the golden rush: golden tiles cleared on won
/// boards add up to a total that unlocks reward tiers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SaveStore.h"
#include "framework/core/Singleton.h"
#include "player/ActivityData.h"
#include "player/Exchange.h"

namespace TileGame::Scripts {

class ActivityManager : public Singleton<ActivityManager> {
public:
    static constexpr const char* ACTIVITY_DATA_SAVE_KEY = "activity.data.save.key";

    void Init() override;
    bool IsActivityEnable() const;
    /// Adds the table's new events and restarts those that are due; true when a cycle began.
    bool ProcessActivityData();

    bool ContainsActivity(std::string_view activityName) const;
    const ActivityData* FindActivityData(std::string_view activityName) const;
    bool IsActivityActive(std::string_view activityName) const;
    bool NeedHandleActivityEnd(std::string_view activityName) const;
    bool IsActivityHandleEnd(std::string_view activityName) const;
    /// Closes the cycle: its total and its unclaimed tiers are gone.
    void HandleAcitityEnd(std::string_view activityName);
    /// Opens the end window when the golden rush is over and the player has not been told.
    bool CheckGoldenRushEnd();
    std::string GetActivityEndTimer(std::string_view activityName) const;
    /// Empty when there is no event or the first one's cycle is over.
    std::string GetFirstInProgressActivityName() const;

    // The golden tiles of boards not yet won; the setters add. Once the cycle is closed they read 0 and
    // take no more, but can still be reset.
    void SetNormalGoldenRushTempCollectNum(int num);
    void SetChallengeGoldenRushTempCollectNum(const std::string& date, int num);
    int GetNormalGoldenRushTempCollectNum() const;
    int GetChallengeGoldenRushTempCollectNum(const std::string& date) const;
    void ResetNormalGoldenRushTempCollectNum();
    void ResetChallengeGoldenRushTempCollectNum(const std::string& date);

    // The cycle's total and its tiers. Without an open cycle the total is 0 and every tier is claimed.
    void UpdateGoldenRushCollectNum(int num);
    int GetGoldenRushCollectNum() const;
    bool GetGoldenRushCollectState(int index) const;
    /// Saved at once, like the reward that goes with it.
    void SetGoldenRushCollectState(int index);
    /// Tiers reached less tiers claimed; it can be negative.
    int GetCanCollectGoldenRushNum() const;
    int GetGoldCrushMaxTargetNum() const;
    bool IsReachGoldenCrushMaxTarget() const;

    /// Writes nothing until an event was loaded or added, so that an early quit cannot wipe the file.
    void SaveActivityData() const;
    void SaveActivitys() const { SaveActivityData(); }
    void LoadActivityData();

private:
    friend Singleton;
    ActivityManager() = default;
    /// An exchange cut short puts these back.
    void OnSingletonCreate() override { Exchange::KeepRecords(*this, mInProgressActivitys); }

    ActivityData* Edit(std::string_view activityName);
    /// The golden rush, unless it is not held or its cycle is closed.
    const ActivityData* OpenRush() const;
    ActivityData* OpenRush();

    std::vector<ActivityData> mInProgressActivitys;
    SaveSettings mActivitySaveSettings{"/ActivityData"};
};

}  // namespace TileGame::Scripts
