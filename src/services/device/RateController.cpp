/*
 * Keeps the player's answers to the rate prompt and runs the store's review flow. Init loads the
 * saved state, applies the limit on closes and then subscribes to the events that change that
 * state. CheckRateOpen reads it to decide between showing the prompt and moving on. The review
 * flow is two chained routines: one fetches a ticket, the other uses it up.
 */
#include "services/device/RateController.h"

#include "engine/reactive/Routine.h"
#include "engine/store/SaveStore.h"
#include "framework/core/EventManager.h"
#include "framework/time/TimeTool.h"
#include "game/GameEvents.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

constexpr int kPromptLevel = 9;
constexpr int kMostCloses = 3;

}  // namespace

void RateController::Init() {
    mCurWinCountInGameSession = 0;
    LoadData();
    // Needs the loaded count. Three closes still allow the prompt and a fourth ends it, but only
    // from the next Init, because the close handler does not test the limit.
    if (mCurCloseCount > kMostCloses) mNeedCheck = false;
    SubscribeEvents();
}

void RateController::SubscribeEvents() {
    EventManager::Register<GameEvents::RateClose>().Subscribe(*this, [this](const auto&) {
        if (!mNeedCheck) return;
        ++mCurCloseCount;
        SaveData();
    });
    EventManager::Register<GameEvents::RecordRateOpen>().Subscribe(*this, [this](const auto&) {
        if (!mNeedCheck) return;
        mLastOpenRateTime = TimeTool::GetCurTimeStamp();
        SaveData();
    });
    EventManager::Register<GameEvents::RecordRateWinCount>().Subscribe(
        *this, [this](const auto&) { ++mCurWinCountInGameSession; });
    EventManager::Register<GameEvents::RecordHasRate>().Subscribe(*this, [this](const auto&) {
        mNeedCheck = false;
        SaveData();
    });
}

bool RateController::CheckRateOpen(Action callback) {
    // Stored on every path, even when it is also run below or the prompt is held back.
    mAfterRateCloseCallback = callback;
    if (mNeedCheck) {
        if (Player().PopRate()) return false;
        // The caller opens the prompt, and the callback waits in AfterRateCloseCallback. At level
        // 8 it would run at once and the result would be false.
        if (Player().CurLevel() == kPromptLevel) return true;
    }
    if (callback) callback();
    return false;
}

void RateController::SaveData() {
    SaveStore::Save(LAST_OPEN_RATE_TIME, mLastOpenRateTime);
    SaveStore::Save(CUR_CLOSE_COUNT, mCurCloseCount);
    // The stored value is mNeedCheck itself: true means the player may still be asked. LoadData
    // reads it in the same sense.
    SaveStore::Save(RECORD_HAS_RATE, mNeedCheck);
}

void RateController::LoadData() {
    SaveStore::LoadInto(LAST_OPEN_RATE_TIME, mLastOpenRateTime);
    SaveStore::LoadInto(CUR_CLOSE_COUNT, mCurCloseCount);
    SaveStore::LoadInto(RECORD_HAS_RATE, mNeedCheck);
}

void RateController::PreparePlayerReivewInfo() {
    Routines::Start(*this, GetReviewInfo());
}

Routine RateController::GetReviewInfo() {
    const auto request = mReviewManager.RequestReviewFlow();
    // The lambda may refer to the local, since it lives in the coroutine's frame while the routine
    // waits.
    co_await WaitUntil([&request] { return request->done; });
    if (request->failed) {
        // Drops any earlier ticket, so a failed request leaves nothing to launch.
        mReviewInfo.reset();
        co_return;
    }
    mReviewInfo = request->ticket;
    Routines::Start(*this, StartupReview());
    co_await WaitNextFrame();
}

Routine RateController::StartupReview() {
    if (mReviewInfo) {
        const auto launch = mReviewManager.LaunchReviewFlow(*mReviewInfo);
        co_await WaitUntil([&launch] { return launch->done; });
        // Cleared only once the launch is done, and before the failure test, so a ticket is used
        // once whatever the outcome.
        mReviewInfo.reset();
        if (launch->failed) co_return;
    }
    co_await WaitNextFrame();
}

}  // namespace TileGame::Scripts
