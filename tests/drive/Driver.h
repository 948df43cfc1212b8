/// Runs the whole game without a display, under a simulated clock, one text command at a time.
/// docs/driver.md lists the commands. The game lives in singletons, so a process has one driver.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drive/GameState.h"
#include "engine/core/Value.h"
#include "engine/render/ShownFrame.h"
#include "platform/desktop/Device.h"
#include "platform/desktop/Picture.h"

namespace drive {

struct DriverOptions {
    platform::DeviceOptions device{.language = "en"};
    std::string size = "540x960";
    std::string now;  ///< Local time such as "2026-03-07T12:00:00"; empty for the present.
    uint64_t seed = 1;
};

class Driver {
public:
    /// Starts the game and runs it to the end of the loading page. Throws `std::runtime_error` for bad
    /// options, missing bundles or a data folder that is in use.
    explicit Driver(const DriverOptions& options);

    /// The answer has `ok`, and `error` when that is false.
    engine::Value Execute(std::string_view line);
    /// The normal quit, with its saves; only the first call acts.
    void Quit();
    bool HasQuit() const { return mHasQuit; }

private:
    using Value = engine::Value;

    // Each takes the rest of the command's line.
    Value Tap(const std::string& target);
    Value Find(const std::string& id);
    Value Drag(const std::string& points);
    Value Touch(void (*gesture)(engine::Vec2), const std::string& point);
    Value Shot(const std::string& path);
    Value State(Detail detail);
    Value Tree(const std::string& id);
    /// Gives the window another size, as when the player drags its edge; no frame runs.
    Value Resize(const std::string& size);
    Value Run(std::string_view name, const std::string& rest);
    /// Offers the frame to the window that the driver imagines, as the real one is offered each frame, so
    /// that it is checked when it is left out unbatched.
    void OfferFrame();

    platform::Picture mPicture;
    engine::ShownFrame mWindow;  // What the imagined window shows.
    bool mHasWindow = false;
    platform::Device mDevice;
    Value::List mLinks;
    bool mHasQuit = false;
};

}  // namespace drive
