/*
 * Resolves Android classes by name from a fixed table and builds their objects on demand.
 * FindClass makes a new class object at each lookup and lets the table's function fill it in; New
 * then calls that object's constructor method. The activity is the exception, one object shared by
 * all lookups. Static fields take their values from the settings at lookup, while the notification
 * check reads them at every call.
 */
#include "platform/android/AndroidRuntime.h"

#include "platform/ads/AndroidAdSdks.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/Script.h"
#include "platform/sdk/SdkThread.h"

namespace platform::AndroidRuntime {
namespace {

constexpr std::string_view kService = "android";

const AndroidHandle& Activity() {
    // Made on the first call and kept, so each caller gets the same activity.
    static const AndroidHandle activity = [] {
        auto made = std::make_shared<AndroidObject>("android.app.Activity");
        made->DefineVoid("runOnUiThread", [](const AndroidArgs& args) {
            SdkThread::PostToUiThread(Argument<engine::Action>(args, 0));
        });
        made->DefineVoid("MergeVibrate", [](const AndroidArgs&) { Journal::Of(kService).Add("vibrate"); });
        return made;
    }();
    return activity;
}

void DefinePlayer(AndroidObject& type) {
    // Without an activity the field still exists but holds a null handle, so GetStatic does not
    // throw and CurrentActivity returns null.
    type.DefineStatic("currentActivity", Script(kService).Flag("hasActivity") ? Activity() : nullptr);
}

void DefineVersion(AndroidObject& type) {
    type.DefineStatic("SDK_INT", Script(kService).Get("apiLevel").AsInt());
}

void DefineNotificationChecker(AndroidObject& type) {
    // The return type is spelled out because the body returns both nullptr and a shared pointer,
    // which could not be deduced to one type.
    type.Define(kConstructor, [className = type.ClassName()](const AndroidArgs& args) -> AndroidHandle {
        // A null context makes the constructor yield null, and New passes that on to its caller.
        if (!Argument<AndroidHandle>(args, 0)) return nullptr;
        auto checker = std::make_shared<AndroidObject>(className);
        checker->Define("areNotificationsEnabled",
                        [](const AndroidArgs&) { return Script(kService).Flag("notificationsAllowed"); });
        return checker;
    });
}

// A new class needs a row here and a function that defines it; the names are compared exactly,
// including the "$" of a nested class.
constexpr std::pair<std::string_view, void (*)(AndroidObject&)> kClasses[] = {
    {kPlayerClass, DefinePlayer},
    {"android.os.Build$VERSION", DefineVersion},
    {"com.corvane.notiChecker.NotificationChecker", DefineNotificationChecker},
    {"com.mbridge.msdk.out.MBridgeSDKFactory", MintegralSdk::DefineFactory},
    {"com.mbridge.msdk.newinterstitial.out.MBNewInterstitialHandler",
     MintegralSdk::DefineInterstitialHandler},
    {"com.mbridge.msdk.out.MBRewardVideoHandler", MintegralSdk::DefineRewardedHandler},
    {"com.chartboost.sdk.Chartboost", ChartboostSdk::DefineStarter},
    {"com.chartboost.sdk.ads.Interstitial", ChartboostSdk::DefineInterstitial},
    {"com.chartboost.sdk.ads.Rewarded", ChartboostSdk::DefineRewarded},
};

}  // namespace

AndroidHandle FindClass(std::string_view className) {
    for (const auto& [name, define] : kClasses) {
        if (name != className) continue;
        auto type = std::make_shared<AndroidObject>(std::string(name));
        define(*type);
        return type;
    }
    return nullptr;
}

AndroidHandle New(std::string_view className, const AndroidArgs& args) {
    const AndroidHandle type = FindClass(className);
    // An unknown class gives null, but a known one without a constructor, such as the player
    // class, throws. The class object is dropped after the call, so constructors must not keep
    // references to it.
    return type ? type->Call<AndroidHandle>(kConstructor, args) : nullptr;
}

AndroidHandle CurrentActivity() {
    // GetStatic returns a reference into a temporary class object; the handle is copied out before
    // that object is destroyed at the end of the statement.
    return std::get<AndroidHandle>(FindClass(kPlayerClass)->GetStatic("currentActivity"));
}

void RequestPermission(const std::string& permission, const PermissionCallbacks& callbacks) {
    Journal::Of(kService).Add("permission", {{"name", permission}});
    // Only granted or denied is chosen; `deniedAndDontAskAgain` is not called. The chosen callback
    // must be set, since it is invoked without a check.
    const auto& answer = Script(kService).Flag("notificationsAllowed") ? callbacks.granted : callbacks.denied;
    // The capture copies the function although `answer` is a reference, so the caller's callbacks
    // may be gone by the time it runs.
    SdkThread::Deliver([answer, permission] { answer(permission); });
}

}  // namespace platform::AndroidRuntime
