/// The handler of one ad unit of a network that is reached over the Android bridge. Without its Android
/// object or an activity it ignores every request.
#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/android/AndroidObject.h"

namespace Corvane {

class BridgedAd {
public:
    virtual ~BridgedAd() = default;

    virtual void LoadAd() = 0;
    /// Rewarded handlers do not ask their SDK, and always answer false.
    virtual bool IsReady() const { return false; }
    void ShowAd();

protected:
    /// `logName` opens its diagnostic lines.
    BridgedAd(std::string logName, platform::AndroidHandle activity, platform::AndroidHandle handler)
        : mLogName(std::move(logName)), androidContext(std::move(activity)), mHandler(std::move(handler)) {}

    /// What the network's diagnostics say when a show goes through.
    virtual const char* ShowingLogText() const = 0;

    std::string mLogName;
    platform::AndroidHandle androidContext;
    platform::AndroidHandle mHandler;
};

}  // namespace Corvane
