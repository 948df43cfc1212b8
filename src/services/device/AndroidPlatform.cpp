/*
 * Provides mail, vibration and local notifications on Android. Vibration goes through the activity
 * that `Init` stores and does nothing without one; mail and notifications do not use it.
 */
#include "services/device/AndroidPlatform.h"

#include "engine/core/Clock.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/notifications/NotificationCenter.h"
#include "services/device/MailLink.h"

namespace Corvane {
namespace {

namespace NotificationCenter = platform::NotificationCenter;

constexpr const char* kCommonChannel = "channel_common";
constexpr int kNotificationDays[] = {1, 3, 7};

}  // namespace

void AndroidPlatform::Init() {
    mJavaObject = platform::AndroidRuntime::CurrentActivity();
}

void AndroidPlatform::SendMail(const std::string& email, const std::string& subject,
                               const std::string& body) {
    Application::Instance().openUrl(MailLink(email, subject, body));
}

void AndroidPlatform::Vibrate() {
    if (mJavaObject) mJavaObject->Call("MergeVibrate");
}

void AndroidPlatform::AddNoti(const std::string& title, const std::string& desc) {
    // Must stay a named local: it lives until the function returns, so it spans the channel and
    // all three notifications.
    const NotificationCenter::Batch batch;
    // Registered before anything is scheduled, because the notifications below name this channel.
    NotificationCenter::RegisterChannel({kCommonChannel, "Common Channel",
                                         "Common notifications for the game",
                                         NotificationCenter::Importance::High});
    for (const int days : kNotificationDays) {
        CivilTime fireTime = Clock::LocalNow();
        // Adding to the calendar day keeps the local time: 18:30 on the 10th gives 18:30 on the
        // 11th, 13th and 17th. Near the end of a month the day can exceed it, as in 30 + 7 = 37,
        // and `FromLocal` has to resolve that.
        fireTime.day += days;
        NotificationCenter::Schedule({.title = title, .text = desc, .fireTime = Clock::FromLocal(fireTime)},
                                     kCommonChannel);
    }
}

void AndroidPlatform::RemoveNoti() {
    NotificationCenter::CancelAllScheduled();
}

}  // namespace Corvane
