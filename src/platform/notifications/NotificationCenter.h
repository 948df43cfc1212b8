/// A local stand-in for the system's scheduled notifications. The schedule is kept in `reminders.json`
/// in the data folder; nothing ever shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace platform::NotificationCenter {

inline constexpr const char* kScheduleFile = "/reminders.json";

enum class Importance { Default = 3, High = 4 };

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Reminder {
    std::string title;
    std::string text;
    int64_t fireTime = 0;  ///< Unix seconds.
    bool showInForeground = true;
    int badgeNumber = 0;
    std::string smallIcon{};
    std::string largeIcon{};
    std::string intentData{};
};

/// While one lives, changes are gathered, and the file is written once at its end.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();
};

void RegisterChannel(const Channel& channel);
void Schedule(const Reminder& reminder, const std::string& channelId);
/// Leaves those whose time has come, which count as shown.
void CancelAllScheduled();
void CancelAll();

/// The intent data of the notification that launched the game; none after an ordinary launch.
std::optional<std::string> LaunchIntentData();

}  // namespace platform::NotificationCenter
