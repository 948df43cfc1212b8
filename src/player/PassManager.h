/// The monthly pass: a score that climbs through 31 stages with a free and a paid reward each, then earns a
/// repeatable special reward. It follows the device's calendar and ends at 20:00 on the month's last day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Singleton.h"
#include "player/Exchange.h"
#include "player/Rewards.h"

namespace TileGame::Scripts {

class PassManager : public Singleton<PassManager> {
public:
    /// The table row of the special reward.
    static constexpr int kSpecialRewardId = 1031;

    /// Needs the tables; throws `DataError` when a row of the pass is missing.
    void Init() override;
    /// Reads the score step of each stage from the table.
    void SavePassProgressScore();

    // The month.
    /// Starts a fresh pass when the device has entered a later month. Setting the clock back changes nothing.
    void CheckPassValid();
    void ResetLast();
    bool IsPassEnd() const;
    /// Whether the paid lane can be bought. A pass that has ended cannot: the next month would wipe it.
    bool IsOnSale() const;
    std::string GetPassTimer() const;
    int GetCurrentMonthDays() const;

    // Score and stage.
    void UpdatePassScore(int score);
    void MaxScore();
    int ComputeCurrentProgress() const;
    int CurPassStage() const { return mCurPassStage; }
    int GetHilightIndex() const { return mCurPassStage + 1; }
    int GetReachNextStageScore() const;
    /// The score at which the current stage began.
    int GetPreStageScore() const;
    float GetStageProgressPercent() const;
    /// How full the stage bar is: within the current stage, or past the last toward the next special reward.
    float StageBarFill() const;
    std::string GetStageProgressText() const;

    // Rewards. The left lane is the free one.
    /// Whether the paid lane is open.
    bool HasUnlockPass() const;
    bool IsLeftIndexUnlock(int index) const { return index >= 0 && mCurPassStage >= index; }
    bool IsRightIndexUnlock(int index) const { return IsLeftIndexUnlock(index) && HasUnlockPass(); }
    bool IsFreeCollected(int index) const;
    bool IsPayCollected(int index) const;
    void SetFreeCollected(int index);
    void SetPayCollected(int index);
    int GetUnCollectedPassNum() const;
    /// None for a missing row.
    std::optional<PassItemInfo> BuildPassItemInfo(int passId) const;

    // Beyond the last stage.
    int PassSpecialRewardScore() const { return mPassSpecialRewardScore; }
    /// Earned this month, whether taken or not.
    int ComputePassSpecialRewardNum() const;
    /// The text and the fraction of the way to the next special reward.
    std::pair<std::string, float> GetStageProgressWhenReachMax() const;

private:
    friend Singleton;
    PassManager() = default;
    /// An exchange cut short puts these back.
    void OnSingletonCreate() override {
        Exchange::KeepRecords(*this, mCurPassStage, mTotalScore, mCurPassYear, mCurPassMonth);
    }

    int64_t SecondsLeft() const;
    int ScoreWithinStage() const;

    std::vector<int> mProgressScore;
    int mCurPassStage = 0;
    int mTotalScore = 0;
    int mCurPassYear = -1;
    int mCurPassMonth = -1;
    int mPassSpecialRewardScore = 400;
};

}  // namespace TileGame::Scripts
