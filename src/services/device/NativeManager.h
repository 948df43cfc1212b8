/// The device's services: the support mail, the store page, the screen's shape and the local reminders.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "framework/core/Singleton.h"

namespace engine {
class Routine;
}
namespace platform {
class AndroidObject;
}

namespace TileGame::Scripts {

class NativeManager final : public Singleton<NativeManager> {
public:
    static constexpr const char* NOTIFICATION_STATUS_CLASS = "com.corvane.notiChecker.NotificationChecker";

    /// Opens a mail to the support address.
    void SendEmail();
    /// Opens the game's page in the store.
    void RateUs();

    bool IsNotchScreen() const { return false; }
    bool IsPillScreen() const { return false; }
    /// -1 when unknown.
    int GetAndroidAPILevel() const;

    void RequestNotificationPermissionOnAndroid13();
    bool AreNotificationsEnabled();
    /// The same through a checker made for this one question.
    static bool AreNotificationsEnabledSelfDisposable();
    bool CheckAppLaunchFromNotification() const;
    void ClearBadgeIconNum() {}

    /// Replaces the schedule with four reminders a day for the next 15 days, if the player wants them.
    void AddLocalNoti();
    /// `fireTime` is local; `contentID` is the number of the title and text, from 1.
    void AddSingleNoti(const CivilTime& fireTime, int contentID, const std::string& channelId);
    void RemoveLocalNoti();

    /// The notification checker, made on first use; none without an activity.
    const std::shared_ptr<platform::AndroidObject>& UtilsClass();

    // Placeholders for another platform.
    Routine RequestIOSNotiAuthorization();
    bool IsIOSNotiGranted() const { return false; }

private:
    friend Singleton;
    NativeManager();

    std::shared_ptr<platform::AndroidObject> mAndroidVersionInfo;
    std::shared_ptr<platform::AndroidObject> _utilsClass;
};

}  // namespace TileGame::Scripts
