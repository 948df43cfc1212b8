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
    /// The lines that a request writes to the log: when it is asked for, and when it goes on to the SDK.
    struct RequestLines {
        const char* asked;
        const char* going;
    };

    BridgedAd(RequestLines showLines, platform::AndroidHandle activity, platform::AndroidHandle handler)
        : mShowLines(showLines), androidContext(std::move(activity)), mHandler(std::move(handler)) {}

    RequestLines mShowLines;
    platform::AndroidHandle androidContext;
    platform::AndroidHandle mHandler;
};

}  // namespace Corvane
