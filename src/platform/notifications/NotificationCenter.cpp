#include "platform/notifications/NotificationCenter.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "platform/sdk/Script.h"

namespace platform::NotificationCenter {
namespace {

using namespace engine;

constexpr int kIndent = 1;

struct State {
    Value channels = Value::Map();
    Value::List reminders;
    bool changed = false;
};

int gOpenBatches = 0;

/// Empty without a data folder.
std::string SchedulePath() {
    const std::string& folder = Application::Instance().persistentDataPath;
    return folder.empty() ? folder : folder + kScheduleFile;
}

State ReadSchedule() {
    const std::optional<std::string> text = Files::Read(SchedulePath());
    if (!text) return {};
    try {
        const Value stored = Value::FromJson(*text);
        return {stored["channels"].AsMap(), stored["reminders"].AsList()};
    } catch (const DataError& damage) {
        // The next pause schedules everything afresh, so nothing is lost by starting over.
        Log::Warning(std::string("The reminder schedule is unreadable: ") + damage.what());
        // Marked as changed, so that even the end of a Batch that changed nothing writes over the
        // damaged file.
        return {.reminders = {}, .changed = true};
    }
}

State& Current() {
    // The file is read once, from the data folder as it stands at the first call, while each write
    // works out the path anew.
    static State state = ReadSchedule();
    return state;
}

void WriteIfDue() {
    State& state = Current();
    const std::string path = SchedulePath();
    if (gOpenBatches > 0 || !state.changed || path.empty()) return;
    const Value schedule = Value::Map{{"channels", state.channels}, {"reminders", state.reminders}};
    // The mark survives a failed write, so the next change or Batch end tries again.
    state.changed = !Files::Write(path, schedule.ToJson(kIndent));
    if (state.changed) Problems::Report("Cannot write " + path);
}

void Changed() {
    Current().changed = true;
    WriteIfDue();
}

}  // namespace

Batch::Batch() {
    ++gOpenBatches;
}

Batch::~Batch() {
    // The count must drop before the write, which would otherwise still see this Batch as open and
    // skip.
    --gOpenBatches;
    // Guarded, because an exception that left a destructor would end the process.
    Guarded(WriteIfDue);
}

void RegisterChannel(const Channel& channel) {
    Current().channels.Set(channel.id, Value::Map{{"name", channel.name},
                                                  {"description", channel.description},
                                                  {"importance", static_cast<int>(channel.importance)}});
    Changed();
}

void Schedule(const Reminder& reminder, const std::string& channelId) {
    Current().reminders.emplace_back(Value::Map{{"channel", channelId},
                                                {"title", reminder.title},
                                                {"text", reminder.text},
                                                {"fireTime", reminder.fireTime},
                                                {"showInForeground", reminder.showInForeground},
                                                {"badgeNumber", reminder.badgeNumber},
                                                {"smallIcon", reminder.smallIcon},
                                                {"largeIcon", reminder.largeIcon},
                                                {"intentData", reminder.intentData}});
    Changed();
}

void CancelAllScheduled() {
    // With the clock at 1000, a reminder for 1001 goes and one for 1000 stays; one without an
    // integer time goes too.
    std::erase_if(Current().reminders, [](const Value& reminder) {
        return !reminder["fireTime"].IsInt() || reminder["fireTime"].AsInt64() > Clock::UnixSeconds();
    });
    Changed();
}

void CancelAll() {
    if (Current().reminders.empty()) return;
    Current().reminders.clear();
    Changed();
}

std::optional<std::string> LaunchIntentData() {
    const std::string& data = Script("android").Get("launchIntentData").AsString();
    return data.empty() ? std::nullopt : std::optional(data);
}

}  // namespace platform::NotificationCenter
