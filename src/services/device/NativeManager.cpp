/*
 * Connects the game to the mail app, the store page and Android's notifications. Reminders are
 * planned in one go: AddLocalNoti clears the old schedule, registers the channel and passes each
 * time and text number to AddSingleNoti. Each reminder carries a marker that
 * CheckAppLaunchFromNotification later looks for in the launch intent. Whether notifications are
 * allowed is asked through a Java checker object, either kept in the singleton or made for a
 * single question.
 */
#include "services/device/NativeManager.h"

#include <numeric>

#include "engine/core/Settings.h"
#include "engine/reactive/Routine.h"
#include "framework/core/LogManager.h"
#include "framework/i18n/I18N.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/notifications/NotificationCenter.h"
#include "player/GlobalInfo.h"
#include "player/UserProxy.h"
#include "services/device/BasePlatform.h"
#include "services/device/MailLink.h"

namespace TileGame::Scripts {
namespace {

namespace AndroidRuntime = platform::AndroidRuntime;
namespace NotificationCenter = platform::NotificationCenter;

constexpr int kAndroid13ApiLevel = 33;
constexpr const char* kReminderChannel = "tessaly_android_callback_channel";
// Written into each reminder and compared at launch, so both sides must keep using this one
// constant.
constexpr const char* kReminderIntent = "from_noti_click";
constexpr int kReminderDays = 15;
constexpr int kReminderHours[] = {9, 12, 17, 20};
// Texts are numbered from 1 to this value, and each number needs its UI_PUSH_TITLE and UI_PUSH_DES
// entries.
constexpr int kReminderTexts = 21;

/// Hands out the numbers of the reminder texts at random, none again until all have been used.
class TextBag {
public:
    int Draw() {
        // Also true on the first draw, when the list is empty and the position is 0. A new round
        // is shuffled on its own, so its first number may equal the last one of the round before.
        if (mPosition == mNumbers.size()) {
            mNumbers.resize(kReminderTexts);
            std::iota(mNumbers.begin(), mNumbers.end(), 1);
            CorvaneAPIExtension::Shuffle(mNumbers);
            mPosition = 0;
        }
        return mNumbers[mPosition++];
    }

private:
    std::vector<int> mNumbers;
    size_t mPosition = 0;
};

platform::AndroidHandle NewChecker() {
    return AndroidRuntime::New(NativeManager::NOTIFICATION_STATUS_CLASS, {AndroidRuntime::CurrentActivity()});
}

bool AllowsNotifications(const platform::AndroidHandle& checker) {
    // Without a checker the answer is false, the same as when notifications are turned off.
    return checker && checker->Call<bool>("areNotificationsEnabled");
}

}  // namespace

NativeManager::NativeManager() : mAndroidVersionInfo(AndroidRuntime::FindClass("android.os.Build$VERSION")) {}

void NativeManager::SendEmail() {
    const std::string body =
        fmt::format("platform:{} ver:{} userid:{}\n I need some help. My question is: ",
                    BasePlatform::Instance().GetPlatformName(), GlobalInfo::versionName, Player().UserId());
    // MailLink encodes the body's line break and spaces, so they survive inside the link.
    Application::Instance().openUrl(MailLink(Settings::Text("links.supportMail"), "Tessaly Support!", body));
}

void NativeManager::RateUs() {
    Application::Instance().openUrl(Settings::Text("links.store"));
}

int NativeManager::GetAndroidAPILevel() const {
    return mAndroidVersionInfo ? std::get<int>(mAndroidVersionInfo->GetStatic("SDK_INT")) : -1;
}

void NativeManager::RequestNotificationPermissionOnAndroid13() {
    // Android asks for this permission at run time only from API level 33. An unknown level is -1
    // and therefore stops here too.
    if (GetAndroidAPILevel() < kAndroid13ApiLevel) return;
    const auto granted = [](const std::string& name) { LogManager::Log(name, " has been granted..."); };
    const auto denied = [](const std::string& name) { LogManager::Log(name, " has denied..."); };
    AndroidRuntime::RequestPermission("android.permission.POST_NOTIFICATIONS", {granted, denied, denied});
}

const platform::AndroidHandle& NativeManager::UtilsClass() {
    // A failed attempt leaves the handle empty, so the next call tries again.
    if (!_utilsClass) _utilsClass = NewChecker();
    return _utilsClass;
}

bool NativeManager::AreNotificationsEnabled() {
    return AllowsNotifications(UtilsClass());
}

bool NativeManager::AreNotificationsEnabledSelfDisposable() {
    return AllowsNotifications(NewChecker());
}

bool NativeManager::CheckAppLaunchFromNotification() const {
    return NotificationCenter::LaunchIntentData() == kReminderIntent;
}

void NativeManager::AddLocalNoti() {
    // Checked before anything is cancelled: with the flag off, reminders already scheduled stay,
    // and removing them takes a separate RemoveLocalNoti call.
    if (!Player().NotiOpened()) return;
    // Lives until the function returns, so the cancelling, the channel and all the additions
    // happen within its lifetime.
    const NotificationCenter::Batch batch;
    // Has to come before the loop, or it would cancel the new reminders as well.
    RemoveLocalNoti();
    NotificationCenter::RegisterChannel(
        {kReminderChannel, "Tessaly Notification", "tessaly callback reminder"});

    const CivilTime today = Clock::LocalNow();
    TextBag texts;
    int count = 0;
    // Starts at tomorrow, so no hour can already have passed. 15 days of 4 hours make 60
    // reminders: two full rounds of the 21 texts and 18 from a third.
    for (int days = 1; days <= kReminderDays; ++days) {
        for (const int hour : kReminderHours) {
            // The day is not wrapped at the end of the month: the 28th plus 5 is passed as day 33,
            // which relies on Clock::FromLocal to carry it over.
            AddSingleNoti({today.year, today.month, today.day + days, hour}, texts.Draw(), kReminderChannel);
            ++count;
        }
    }
    LogManager::LogError("Noti: add noti count:", count);
}

void NativeManager::AddSingleNoti(const CivilTime& fireTime, int contentID, const std::string& channelId) {
    NotificationCenter::Schedule({.title = I18N::T(fmt::format("UI_PUSH_TITLE{}", contentID)),
                                  .text = I18N::T(fmt::format("UI_PUSH_DES{}", contentID)),
                                  .fireTime = Clock::FromLocal(fireTime),
                                  .showInForeground = false,
                                  .badgeNumber = 1,
                                  .smallIcon = "ic_noti",
                                  .largeIcon = "icon",
                                  .intentData = kReminderIntent},
                                 channelId);
}

void NativeManager::RemoveLocalNoti() {
    NotificationCenter::CancelAll();
}

Routine NativeManager::RequestIOSNotiAuthorization() {
    co_await WaitNextFrame();
}

}  // namespace TileGame::Scripts
