/*
 * Builds the runtime classes through which the game starts this network and makes its interstitial
 * and rewarded ads. Each constructed ad wraps one AdUnit: the object's methods drive the unit, and
 * the unit's events come back through Tell as calls on the listener given to the constructor. Both
 * ad classes share DefineAd and differ only in format and listener interface.
 */
#include <charconv>
#include <limits>

#include "platform/ads/AdUnit.h"
#include "platform/ads/AndroidAdSdks.h"
#include "platform/android/AndroidRuntime.h"

namespace platform::ChartboostSdk {
namespace {

constexpr std::string_view kService = "chartboost";

/// A location's name ends in its floor. Any other never fills.
double FloorOf(std::string_view location) {
    // For "level_250" the last non-digit is the underscore, so "250" is cut out. A name of digits
    // only gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string_view number = location.substr(location.find_last_not_of("0123456789") + 1);
    double floor = std::numeric_limits<double>::infinity();
    // With no digits to read, from_chars leaves `floor` untouched, so it stays infinite.
    std::from_chars(number.data(), number.data() + number.size(), floor);
    return floor;
}

AndroidHandle Error(std::string text) {
    return AndroidObject::Describing("Error", std::move(text));
}

void Tell(const AndroidObject& listener, const AndroidHandle& about, AdEvent event) {
    // A null handle in the error position tells the listener that the step succeeded.
    const AndroidHandle none;
    // The request to show is announced before its outcome, whether the ad then appears or fails.
    if (event == AdEvent::Shown || event == AdEvent::ShowFailed)
        listener.Call("onAdRequestedToShow", {about});
    switch (event) {
        case AdEvent::Loaded: listener.Call("onAdLoaded", {about, none}); break;
        case AdEvent::LoadFailed: listener.Call("onAdLoaded", {about, Error("no fill")}); break;
        case AdEvent::Shown: listener.Call("onAdShown", {about, none}); break;
        case AdEvent::ShowFailed: listener.Call("onAdShown", {about, Error("cannot show")}); break;
        case AdEvent::RevenuePaid: listener.Call("onImpressionRecorded", {about}); break;
        case AdEvent::Clicked: listener.Call("onAdClicked", {about, none}); break;
        case AdEvent::Rewarded: listener.Call("onRewardEarned", {about}); break;
        case AdEvent::Closed: listener.Call("onAdDismiss", {about}); break;
    }
}

/// Its constructor takes the location and the listener.
void DefineAd(AndroidObject& type, AdFormat format, const char* listenerInterface) {
    // The class name is copied because `type` is only a reference, and this body runs later, when
    // an ad is constructed.
    type.Define(AndroidRuntime::kConstructor, [=, className = type.ClassName()](const AndroidArgs& args) {
        const std::string& location = Argument<std::string>(args, 0);
        const auto unit = std::make_shared<AdUnit>(kService, format, location, FloorOf(location));
        // The closure holds the listener and the event object but not the unit; capturing the
        // unit, which keeps this closure, would make a cycle that never frees. A listener of
        // another interface throws here, before any ad object exists.
        unit->SetListener([listener = ListenerArgument(args, 1, listenerInterface),
                           about = AndroidObject::Describing("Event", location)](AdEvent event, double) {
            Tell(*listener, about, event);
        });

        auto ad = std::make_shared<AndroidObject>(className);
        // The three methods share ownership of the unit, so it lives at least as long as the ad
        // object.
        ad->DefineVoid("cache", [unit](const AndroidArgs&) { unit->Load(); });
        ad->Define("isCached", [unit](const AndroidArgs&) { return unit->IsReady(); });
        ad->DefineVoid("show", [unit](const AndroidArgs&) { unit->Show(); });
        return ad;
    });
}

}  // namespace

void DefineStarter(AndroidObject& type) {
    type.DefineVoid("startWithAppId", [](const AndroidArgs& args) {
        // The listener is the fourth argument; the ones before it are not read.
        const AndroidHandle listener =
            ListenerArgument(args, 3, "com.chartboost.sdk.callbacks.StartCallback");
        StartAdNetwork(kService, [listener](bool started) {
            listener->Call("onStartCompleted", {started ? nullptr : Error("cannot start")});
        });
    });
}

void DefineInterstitial(AndroidObject& type) {
    DefineAd(type, AdFormat::Interstitial, "com.chartboost.sdk.callbacks.InterstitialCallback");
}

void DefineRewarded(AndroidObject& type) {
    DefineAd(type, AdFormat::Rewarded, "com.chartboost.sdk.callbacks.RewardedCallback");
}

}  // namespace platform::ChartboostSdk
