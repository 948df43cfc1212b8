/// A local stand-in for the Android runtime: its classes by name, the current activity and runtime
/// permissions. It follows `standIns.android` in the settings.
#pragma once

#include "platform/android/AndroidObject.h"

namespace platform::AndroidRuntime {

/// The class through whose static field "currentActivity" the game's activity is reached.
inline constexpr std::string_view kPlayerClass = "com.corvane.engine.Player";

/// A class's constructor is its method of this name.
inline constexpr const char* kConstructor = "<init>";

/// None for an unknown class.
AndroidHandle FindClass(std::string_view className);
AndroidHandle New(std::string_view className, const AndroidArgs& args);
/// None when the settings say that there is no activity.
AndroidHandle CurrentActivity();

struct PermissionCallbacks {
    using Callback = std::function<void(const std::string& permission)>;
    Callback granted;
    Callback denied;
    Callback deniedAndDontAskAgain;
};

/// One of the callbacks answers later, on another thread.
void RequestPermission(const std::string& permission, const PermissionCallbacks& callbacks);

}  // namespace platform::AndroidRuntime
