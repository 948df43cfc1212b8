/*
 * Turns the player's stored pass score into a stage, a count of waiting rewards and a reading for
 * the progress bar. Score, purchase and collected stages live in `UserProxy`; this class keeps
 * only what follows from them, the table and the calendar. `Init` has to run first, because the
 * stage methods read the steps it loads. After that `UpdatePassScore` moves score and stage
 * together and notifies listeners, while bar, text and reward counts are computed when asked for.
 */
#include "player/PassManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "framework/constants/ConstDefine.h"
#include "framework/core/GameFacade.h"
#include "framework/core/LogManager.h"
#include "framework/table/TableManager.h"
#include "framework/time/TimeTool.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {

namespace {

// Stages count from 0.
constexpr int kLastStage = ConstDefine::PASS_ITEM_NUM - 1;
constexpr int kFirstScoringLevel = 27;
constexpr int kEndHour = 20;
// Makes month keys that sort by date and split again by division: March 2025 is 202503.
constexpr int kMonthKeysPerYear = 100;
// Values of the table's `PackType`.
constexpr int kBoxRow = 1;
constexpr int kPackRow = 2;

// Throws rather than assume a step, since a wrong one would shift the threshold of each later
// stage.
int NeedScoreOf(int passId) {
    const Tab_Pass* row = TableManager::GetPassByID(passId);
    if (!row) throw DataError(fmt::format("The pass table lacks row {}", passId));
    return row->NeedScore;
}

// A step of zero gives an empty bar instead of a division by zero. The result is not clamped.
float Fraction(int score, int step) {
    return step == 0 ? 0.0f : static_cast<float>(score) / static_cast<float>(step);
}

bool Contains(const std::vector<int>& stages, int stage) {
    return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

void AnnounceCollection() {
    GameFacade::Instance().SendNotification(NotiName::UPDATE_UNCOLLECT_PASS_NUM);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_HILIGHT_PASS_INDEX);
}

}  // namespace

// The stage is computed last: it needs the steps, and the score only after a new month has had its
// chance to reset it.
void PassManager::Init() {
    SavePassProgressScore();
    CheckPassValid();
    mCurPassStage = ComputeCurrentProgress();
    mPassSpecialRewardScore = NeedScoreOf(kSpecialRewardId);
}

// Clearing first lets a repeated call replace the steps instead of appending them again. Their sum
// is the score at which the last stage is reached.
void PassManager::SavePassProgressScore() {
    mProgressScore.clear();
    for (int stage = 0; stage <= kLastStage; ++stage) mProgressScore.push_back(NeedScoreOf(stage));
    mTotalScore = std::accumulate(mProgressScore.begin(), mProgressScore.end(), 0);
}

void PassManager::CheckPassValid() {
    const TimeTool::Date today = TimeTool::GetDate();
    const int thisMonth = today.Year * kMonthKeysPerYear + today.Month;
    // Keys compare across years too: 202412 is below 202501, so January starts a new pass.
    if (Player().GetMaxHasFinishDate() < thisMonth) {
        ResetLast();
        Player().UpdateHasFinishPassData(thisMonth);
    }
    // Read again because the branch above may have added a month. With the clock set back this is
    // still the later month, so the end date belongs to the pass and not to the device's date.
    const int passMonth = Player().GetMaxHasFinishDate();
    mCurPassYear = passMonth / kMonthKeysPerYear;
    mCurPassMonth = passMonth % kMonthKeysPerYear;
}

// Wipes the purchase together with the score and the collected stages, but leaves the list of
// started months to the caller.
void PassManager::ResetLast() {
    mCurPassStage = 0;
    UserProxy& player = Player();
    player.SetCurPassScore(0);
    player.SetHasUnlockPass(false);
    player.SetHasShowPassWelcome(false);
    player.SetHasGotPassSpecialRewardNum(0);
    player.ResetCollectedPassIndex();
}

// Negative once the pass is over. For February 2025 the end is day 0 of month 3, which is 28
// February at 20:00 local time. December asks for month 13, so this relies on `FromLocal` carrying
// months as well as days.
int64_t PassManager::SecondsLeft() const {
    // Day 0 of the next month is the last day of this one.
    return Clock::FromLocal({mCurPassYear, mCurPassMonth + 1, 0, kEndHour}) - Clock::UnixSeconds();
}

bool PassManager::IsPassEnd() const {
    return SecondsLeft() <= 0;
}

bool PassManager::IsOnSale() const {
    return Player().CurLevel() >= ConstDefine::PASS_UNLOCK_LEVEL && !IsPassEnd() && !HasUnlockPass();
}

std::string PassManager::GetPassTimer() const {
    // An ended pass shows zero, not a negative time. Exactly one day left still takes the form
    // with days.
    const TimeTool::TimeSpan left{std::max<int64_t>(SecondsLeft(), 0)};
    return left.seconds < TimeTool::SEC_PER_DAY ? TimeTool::Format2HM(left) : TimeTool::FormatDH(left);
}

int PassManager::GetCurrentMonthDays() const {
    return TimeTool::GetDays(mCurPassYear, mCurPassMonth);
}

void PassManager::UpdatePassScore(int score) {
    if (Player().CurLevel() < kFirstScoringLevel || IsPassEnd()) return;
    Player().SetCurPassScore(Player().CurPassScore() + score);
    // The new score must be stored before this, as the stage is computed from the player's record.
    // A gain that crosses several stages sends one log, for the stage it ends on.
    const int stageBefore = std::exchange(mCurPassStage, ComputeCurrentProgress());
    if (mCurPassStage > stageBefore) {
        GameFacade::Instance().SendNotification(NotiName::UPDATE_UNCOLLECT_PASS_NUM);
        GameLogManager::Instance().SendPassUnlockLog(mCurPassStage);
    }
    GameFacade::Instance().SendNotification(NotiName::UPDATE_PASS_STAGE_PROGRESS);
}

// Sets the stage directly and, unlike `UpdatePassScore`, sends no notification.
void PassManager::MaxScore() {
    Player().SetCurPassScore(mTotalScore);
    mCurPassStage = kLastStage;
}

// Steps are increments, so they are summed into thresholds. Steps of 0, 10 and 20 give thresholds
// 0, 10 and 30, and a score of 15 is in stage 1.
int PassManager::ComputeCurrentProgress() const {
    const int score = Player().CurPassScore();
    int reached = 0;
    int threshold = 0;
    for (int stage = 0; stage < std::ssize(mProgressScore); ++stage) {
        threshold += mProgressScore[stage];
        if (score >= threshold) reached = stage;
    }
    return reached;
}

// The step alone, not the total score needed. At the last stage there is no next one, so its own
// step is returned.
int PassManager::GetReachNextStageScore() const {
    return mProgressScore.at(std::min(mCurPassStage + 1, kLastStage));
}

// Includes the current stage's own step: with steps 0, 10 and 20, stage 1 began at 10.
int PassManager::GetPreStageScore() const {
    int sum = 0;
    for (int stage = 0; stage <= mCurPassStage; ++stage) sum += mProgressScore.at(stage);
    return sum;
}

int PassManager::ScoreWithinStage() const {
    return Player().CurPassScore() - GetPreStageScore();
}

float PassManager::GetStageProgressPercent() const {
    const int step = GetReachNextStageScore();
    const float fraction = Fraction(ScoreWithinStage(), step);
    LogManager::LogError("当前阶段: ", mCurPassStage, " 当前分数: ", Player().CurPassScore(),
                         " 之前阶段分数和: ", GetPreStageScore());
    LogManager::LogError("下个阶段所需要分数: ", step, " rate: ", fraction);
    return fraction;
}

// At the last stage the ordinary step no longer applies, so the bar measures the way to the next
// special reward.
float PassManager::StageBarFill() const {
    return mCurPassStage < kLastStage ? GetStageProgressPercent() : GetStageProgressWhenReachMax().second;
}

std::string PassManager::GetStageProgressText() const {
    return fmt::format("{}/{}", ScoreWithinStage(), GetReachNextStageScore());
}

// The purchase alone is not enough; the player's level must also have reached the pass.
bool PassManager::HasUnlockPass() const {
    return Player().HasUnlockPass() && Player().CurLevel() >= ConstDefine::PASS_UNLOCK_LEVEL;
}

bool PassManager::IsFreeCollected(int index) const {
    return Contains(Player().GetHasFreeCollectedPassIndex(), index);
}

bool PassManager::IsPayCollected(int index) const {
    return Contains(Player().GetHasPayCollectedPassIndex(), index);
}

void PassManager::SetFreeCollected(int index) {
    // A stage already collected is neither recorded nor announced a second time.
    if (IsFreeCollected(index)) return;
    Player().UpdateHasFreeCollectedPassIndex(index);
    AnnounceCollection();
}

void PassManager::SetPayCollected(int index) {
    if (IsPayCollected(index)) return;
    Player().UpdateHasPayCollectedPassIndex(index);
    AnnounceCollection();
}

int PassManager::GetUnCollectedPassNum() const {
    const bool paidLaneOpen = HasUnlockPass();
    // Special rewards count only with the paid lane open. At stage 2, with nothing collected and
    // no special reward earned, an open lane gives 6 and a closed one 3.
    int ready = paidLaneOpen ? ComputePassSpecialRewardNum() - Player().HasGotPassSpecialRewardNum() : 0;
    for (int stage = 0; stage <= mCurPassStage; ++stage) {
        if (!IsFreeCollected(stage)) ++ready;
        if (paidLaneOpen && !IsPayCollected(stage)) ++ready;
    }
    return ready;
}

std::optional<PassItemInfo> PassManager::BuildPassItemInfo(int passId) const {
    const Tab_Pass* row = TableManager::GetPassByID(passId);
    if (!row) return std::nullopt;
    std::vector<PassItemInfo> parts{{ItemType::Hint, row->Hint},
                                    {ItemType::Light, row->Light},
                                    {ItemType::Bomb, row->Bomb},
                                    {ItemType::Shuffle, row->Shuffle},
                                    {ItemType::Coin, row->Coin}};
    std::erase_if(parts, [](const PassItemInfo& part) { return part.itemNum <= 0; });
    if (row->PackType == kBoxRow) return PassItemInfo{ItemType::Box, 0, parts};
    if (row->PackType == kPackRow) return PassItemInfo{ItemType::Pack, 0, parts};
    // A plain row yields a single item, the first present in the order above: one hint and 50
    // coins give just the hint. A row with nothing in it gives a default item, unlike a missing
    // row.
    return parts.empty() ? PassItemInfo() : parts.front();
}

// Whole rewards only: with a total of 3000 and 400 for each reward, a score of 3900 has earned 2.
int PassManager::ComputePassSpecialRewardNum() const {
    const int score = Player().CurPassScore();
    return score <= mTotalScore || mPassSpecialRewardScore == 0
               ? 0
               : (score - mTotalScore) / mPassSpecialRewardScore;
}

// Meant for a score at or past the total. With a total of 3000, a step of 400 and a score of 3900,
// two rewards use up 800 of the 900 points beyond it, leaving "100/400" and 0.25.
std::pair<std::string, float> PassManager::GetStageProgressWhenReachMax() const {
    const int step = mPassSpecialRewardScore;
    const int rest = Player().CurPassScore() - mTotalScore - ComputePassSpecialRewardNum() * step;
    return {fmt::format("{}/{}", rest, step), Fraction(rest, step)};
}

}  // namespace TileGame::Scripts
