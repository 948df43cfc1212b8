/// The process-wide platform object: it names the platform, makes user ids and describes the screen.
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

class BasePlatform {
public:
    /// The Android platform, made on first use and initialised again on every access.
    static BasePlatform& Instance();

    virtual ~BasePlatform() = default;

    virtual void Init();
    virtual std::string GetPlatformName() const { return "Android"; }
    virtual void SendMail(const std::string& email, const std::string& subject, const std::string& body);
    virtual void Vibrate();
    virtual void Share(const std::string& url, const std::string& title, const std::string& encodedData);
    virtual void RateUs(const std::string& storeUrl);
    virtual void AddNoti(const std::string& title, const std::string& desc);
    virtual void RemoveNoti();
    virtual SystemLanguage GetLanguage() const { return Application::Instance().systemLanguage; }
    virtual std::string GetDeviceId() const { return Application::Instance().deviceId; }
    /// A new random user id in lower-case hexadecimal.
    virtual std::string GetUdid() const;
    virtual bool IsNotchScreen() const { return false; }
    virtual int GetBottomNaviHeight() const { return 0; }
};

/// The platform of a development machine, which only logs.
class EditorPlatform final : public BasePlatform {};

/// The place for a platform's own tracking; no platform has any.
class PlatformTrackingLog {};

}  // namespace Corvane
