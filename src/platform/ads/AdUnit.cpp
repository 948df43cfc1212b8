/*
 * Plays one ad unit by the settings: loading succeeds or fails after a delay, showing hands the
 * loaded ad to the stage, and the outcomes go to the listener by way of the SDK thread. Each
 * `Show` needs a `Load` that succeeded before it.
 */
#include "platform/ads/AdUnit.h"

#include "platform/ads/AdStage.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/SdkThread.h"

namespace platform {
namespace {

// An eCPM is the revenue of a thousand impressions: 12 makes 0.012 for one.
constexpr double kImpressionsPerEcpm = 1000.0;

}  // namespace

AdUnit::AdUnit(std::string_view network, AdFormat format, std::string id, double floor)
    : mScript(network), mFormat(format), mId(std::move(id)), mFloor(floor) {}

void AdUnit::Load() {
    Note("load");
    SdkThread::After(mScript.Number("loadDelay"), [this, keepAlive = shared_from_this()] {
        // An ad still loaded stays so, whatever the settings say now, and is reported as loaded
        // again.
        mLoaded = mLoaded || (mScript.Flag("fills") && Ecpm() >= mFloor);
        Report(mLoaded ? AdEvent::Loaded : AdEvent::LoadFailed);
    });
}

bool AdUnit::IsReady() const {
    return mLoaded && !mScript.Flag("refusesShow");
}

void AdUnit::Show() {
    Note("show");
    // Asked before `mLoaded` is cleared, which would make it false.
    const bool playable = IsReady() && !mScript.Flag("failsToShow");
    mLoaded = false;
    // Keeps the unit alive for as long as the stage holds the report.
    const auto report = [self = shared_from_this()](AdEvent event) { self->Report(event); };
    if (!playable || !AdStage::Instance().Present(mFormat, report)) Report(AdEvent::ShowFailed);
}

void AdUnit::Report(AdEvent event) const {
    if (!mListener) return;
    SdkThread::Deliver(std::bind_front(mListener, event, Ecpm() / kImpressionsPerEcpm));
}

double AdUnit::Ecpm() const {
    return mScript.Number(std::string(NameOf(mFormat)) + "Ecpm");
}

void AdUnit::Note(std::string call) const {
    Journal::Of(mScript.Service()).Add(std::move(call), {{"format", NameOf(mFormat)}, {"unit", mId}});
}

void StartAdNetwork(std::string_view network, std::function<void(bool)> answer) {
    Journal::Of(network).Add("start");
    const Script script(network);
    SdkThread::After(script.Number("startDelay"), [script, answer = std::move(answer)] {
        SdkThread::Deliver(std::bind_front(answer, script.Flag("starts")));
    });
}

}  // namespace platform
