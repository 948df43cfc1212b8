/*
 * Runs a full-screen ad card from its appearance to the resume of the game, and keeps one banner
 * to switch on and off. `Present` takes the stage, reports the first events and covers the
 * application. `Close` removes the card, but `Resume` frees the stage later, so for a while no
 * card shows and yet none can be presented.
 */
#include "platform/ads/AdStage.h"

#include "engine/core/Application.h"
#include "engine/reactive/MainThread.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdViews.h"
#include "platform/sdk/Script.h"
#include "platform/sdk/SdkThread.h"

namespace platform {

using namespace engine;

AdStage& AdStage::Instance() {
    static AdStage stage;
    return stage;
}

bool AdStage::Present(AdFormat format, Report report) {
    if (mOccupied) return false;
    mOccupied = true;
    mFormat = format;
    mReport = std::move(report);
    mCard = &AdCard::Create(format, translate);
    mCard->close->onClick.Subscribe(mCard, [this] { Close(); });
    mCard->area->onClick.Subscribe(mCard, [this] { Tap(); });
    mReport(AdEvent::Shown);
    mReport(AdEvent::RevenuePaid);

    // Not at once: the game is in the middle of whatever asked for the ad, and a pause saves its state.
    SdkThread::After(0.0, [] { Application::Instance().SetCovered(true); });
    if (format == AdFormat::Rewarded) Play(SdkThread::Now(), Script("adCard").Number("rewardSeconds"));
    return true;
}

// Looks at the clock again and again until the time is up, and reports the reward once. With 5
// seconds needed, 3 watched only move the bar.
void AdStage::Play(double startTime, double rewardSeconds) {
    const double watched = SdkThread::Now() - startTime;
    mCard->ShowProgress(watched, rewardSeconds);
    if (watched >= rewardSeconds) {
        mReport(AdEvent::Rewarded);
        return;
    }
    SdkThread::After(0.0, [=, this, card = mCard] {
        // Ends the chain once the card is closed, even if another has taken its place.
        if (card && card == mCard) Play(startTime, rewardSeconds);
    });
}

std::optional<AdFormat> AdStage::Showing() const {
    return mCard ? std::optional(mFormat) : std::nullopt;
}

void AdStage::Tap() {
    if (!mCard) return;
    mReport(AdEvent::Clicked);
    if (mFormat == AdFormat::Interstitial) Close();
}

void AdStage::Close() {
    if (!mCard) return;
    mCard->object().Destroy();
    // Cleared before the report, so that a second close does nothing and `Showing` is already
    // empty.
    mCard = nullptr;
    mReport(AdEvent::Closed);
    // The resume takes the same road as the close, and so arrives behind it.
    SdkThread::Deliver([this] { MainThread::Post([this] { Resume(); }); });
}

void AdStage::Resume() {
    mOccupied = false;
    Application::Instance().SetCovered(false);
}

void AdStage::SetBannerVisible(bool visible) {
    // Made at the first showing, then only switched.
    if (visible && !mBanner) mBanner = &CreateAdBanner(translate);
    if (mBanner) mBanner->SetActive(visible);
}

bool AdStage::BannerVisible() const {
    return mBanner && mBanner->ActiveSelf();
}

}  // namespace platform
