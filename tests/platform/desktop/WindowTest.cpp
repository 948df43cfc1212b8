/*
 * Drives a real window through synthetic SDL events and reads from Present whether it drew. The
 * window starts out owing one frame; an event that may have cost the picture makes it owe another,
 * and other events must not.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/desktop/EventPump.h"
#include "platform/desktop/Window.h"

namespace platform {
namespace {

// Queues the event and runs the pump once without waiting, so the window has handled it on return.
void Arrive(EventPump& events, SDL_WindowEventID kind) {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)};
    SDL_PushEvent(&event);
    events.Run(0);
}

TEST(Window, DrawsAFrameAgainOnlyWhenTheWindowSystemMayHaveLostThePicture) {
    Window window("test", engine::Vec2(108, 192));
    EventPump events(window);
    events.Run(0);  // Those of its opening.
    EXPECT_TRUE(window.Present());
    EXPECT_FALSE(window.Present());

    // Uncovered, resized, brought back from the task bar or shown after being hidden.
    for (const SDL_WindowEventID kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED,
                                         SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}) {
        Arrive(events, kind);
        EXPECT_TRUE(window.Present()) << kind;
        // One event buys one frame: the Present before this has used it up.
        EXPECT_FALSE(window.Present()) << kind;
    }
    Arrive(events, SDL_WINDOWEVENT_HIDDEN);
    Arrive(events, SDL_WINDOWEVENT_SHOWN);
    EXPECT_TRUE(window.Present());

    for (const SDL_WindowEventID kind : {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_FOCUS_GAINED,
                                         SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_ENTER}) {
        Arrive(events, kind);
        EXPECT_FALSE(window.Present()) << kind;
    }
}

TEST(Window, NamesAModeItDoesNotKnowAndChoosesAsWithoutOne) {
    std::vector<std::string> lines;
    // The listener must be in place before the window is made, as both lines come from its
    // construction, and it is removed before `lines`, which it holds by reference, goes away.
    engine::Log::SetListener([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    setenv("TESSALY_WINDOW", "fast", 1);
    const Window window("test", engine::Vec2(108, 192));
    engine::Log::SetListener(nullptr);
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::HasSubstr("not \"fast\""),
                                     testing::MatchesRegex("The window is (held|kept|swapped), through .*")));
}

}  // namespace
}  // namespace platform
