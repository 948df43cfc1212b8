/*
 * Builds the runtime classes for this network: a factory that hands out the SDK object, and two
 * kinds of ad handler. Both handlers come from DefineHandler, which takes the differing method and
 * interface names from a HandlerNames table. The handler's methods drive an AdUnit, whose events
 * Tell turns into listener calls. The listener is not a constructor argument here but is set
 * through a method of the handler.
 */
#include <fmt/core.h>

#include <limits>

#include "engine/core/Settings.h"
#include "platform/ads/AdUnit.h"
#include "platform/ads/AndroidAdSdks.h"
#include "platform/android/AndroidRuntime.h"

namespace platform::MintegralSdk {
namespace {

constexpr std::string_view kService = "mintegral";

/// The names in which the two kinds of handler differ.
struct HandlerNames {
    // The format picks both the AdUnit's kind and the settings list searched for the floor.
    AdFormat format;
    const char* setListener;
    const char* listenerInterface;
    // Two separate callbacks answer a single load: this one comes first, then `loaded`.
    const char* campaignLoaded;
    const char* loaded;
    const char* loadFailed;
    const char* clicked;
};

// The values are positional and nearly all plain strings, so a swapped pair would still compile;
// keep them in the order of the fields.
constexpr HandlerNames kInterstitial{AdFormat::Interstitial,
                                     "setInterstitialVideoListener",
                                     "com.mbridge.msdk.newinterstitial.out.NewInterstitialListener",
                                     "onLoadCampaignSuccess",
                                     "onResourceLoadSuccess",
                                     "onResourceLoadFail",
                                     "onAdClicked"};
constexpr HandlerNames kRewarded{
    AdFormat::Rewarded, "setRewardVideoListener", "com.mbridge.msdk.out.RewardVideoListener",
    "onLoadSuccess",    "onVideoLoadSuccess",     "onVideoLoadFail",
    "onVideoAdClicked"};

/// The account's settings stand in for what the network knows of its units. An unknown unit never fills.
double FloorOf(AdFormat format, const std::string& unitId) {
    // Takes the first entry whose id matches, so a duplicate further down the list has no effect.
    // A missing floor is told apart from an unknown unit, which falls through to infinity.
    for (const auto& unit :
         engine::Settings::Get(fmt::format("ads.mintegral.{}Units", NameOf(format))).AsList()) {
        if (unit["id"].AsString() == unitId) return unit["floor"].AsDouble();
    }
    return std::numeric_limits<double>::infinity();
}

void Tell(const AndroidObject& listener, const HandlerNames& names, const AndroidHandle& ids, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            // One event becomes two calls, the campaign before its resources, as a listener may
            // wait for the second before showing.
            listener.Call(names.campaignLoaded, {ids});
            listener.Call(names.loaded, {ids});
            break;
        case AdEvent::LoadFailed: listener.Call(names.loadFailed, {ids, std::string("no fill")}); break;
        case AdEvent::Shown: listener.Call("onAdShow", {ids}); break;
        case AdEvent::ShowFailed: listener.Call("onShowFail", {ids, std::string("cannot show")}); break;
        case AdEvent::Clicked: listener.Call(names.clicked, {ids}); break;
        case AdEvent::Rewarded: listener.Call("onVideoComplete", {ids}); break;
        case AdEvent::Closed:
            listener.Call("onAdClose", {ids, AndroidObject::Describing("Info", "closed")});
            break;
        // This listener has no callback for revenue, so the event ends here.
        case AdEvent::RevenuePaid: break;
    }
}

/// Its constructor takes the activity, the placement id and the unit id.
void DefineHandler(AndroidObject& type, const HandlerNames& names) {
    // `names` is kept by reference in closures that outlive this call, so it must be an object of
    // static storage such as the two constants above; a temporary would dangle. The class name is
    // copied, as `type` may be gone by the time a handler is constructed.
    type.Define(AndroidRuntime::kConstructor, [&names,
                                               className = type.ClassName()](const AndroidArgs& args) {
        const std::string& unitId = Argument<std::string>(args, 2);
        // Every callback gets this same object to identify the ad; placement "p1" and unit "u7"
        // read as "p1/u7".
        const AndroidHandle ids =
            AndroidObject::Describing("Ids", Argument<std::string>(args, 1) + "/" + unitId);
        const auto unit =
            std::make_shared<AdUnit>(kService, names.format, unitId, FloorOf(names.format, unitId));

        auto handler = std::make_shared<AndroidObject>(className);
        handler->DefineVoid(names.setListener, [&names, unit, ids](const AndroidArgs& given) {
            // The interface is checked when the listener is set, not at the first event. The inner
            // closure leaves out `unit`, because a unit holding a closure that owns it would never
            // be freed.
            unit->SetListener([&names, ids, listener = ListenerArgument(given, 0, names.listenerInterface)](
                                  AdEvent event, double) { Tell(*listener, names, ids, event); });
        });
        // Load, isReady and show act on the unit shared with the listener setter, and their
        // closures keep it alive.
        handler->DefineVoid("load", [unit](const AndroidArgs&) { unit->Load(); });
        handler->Define("isReady", [unit](const AndroidArgs&) { return unit->IsReady(); });
        handler->DefineVoid("show", [unit](const AndroidArgs&) { unit->Show(); });
        return handler;
    });
}

// Each call builds a fresh object, which is harmless because it keeps no state of its own.
AndroidValue NewSdk(const AndroidArgs& /*none*/) {
    auto sdk = std::make_shared<AndroidObject>("MBridgeSDK");
    sdk->Define("getMBConfigurationMap", [](const AndroidArgs& args) {
        // Doubled braces print as one: id "a1" and key "k2" give "{appId=a1, appKey=k2}". The
        // result only has "toString" and cannot be queried as a map.
        return AndroidObject::Describing(
            "java.util.Map", fmt::format("{{appId={}, appKey={}}}", Argument<std::string>(args, 0),
                                         Argument<std::string>(args, 1)));
    });
    sdk->DefineVoid("init", [](const AndroidArgs& args) {
        // Only the third argument is used; the configuration passed along with it is not read.
        const AndroidHandle listener =
            ListenerArgument(args, 2, "com.mbridge.msdk.out.SDKInitStatusListener");
        StartAdNetwork(
            kService, [listener](bool started) { listener->Call(started ? "onInitSuccess" : "onInitFail"); });
    });
    return sdk;
}

}  // namespace

void DefineFactory(AndroidObject& type) {
    type.Define("getMBridgeSDK", NewSdk);
}

void DefineInterstitialHandler(AndroidObject& type) {
    DefineHandler(type, kInterstitial);
}

void DefineRewardedHandler(AndroidObject& type) {
    DefineHandler(type, kRewarded);
}

}  // namespace platform::MintegralSdk
