/// The platform object on Android.
#pragma once

#include "platform/android/AndroidObject.h"
#include "services/device/BasePlatform.h"

namespace Corvane {

class AndroidPlatform final : public BasePlatform {
public:
    void Init() override;
    void SendMail(const std::string& email, const std::string& subject, const std::string& body) override;
    void Vibrate() override;
    /// Schedules the notification for one, three and seven days from now.
    void AddNoti(const std::string& title, const std::string& desc) override;
    /// Notifications already shown stay.
    void RemoveNoti() override;

private:
    platform::AndroidHandle mJavaObject;  // The current activity.
};

}  // namespace Corvane
