/// A virtual X display for the shipped game's window, and what a desktop does to that window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "scenarios/support/ChildProcess.h"

namespace scenario {

/// Runs a command through the shell, and gives what it printed if it succeeded.
std::optional<std::string> Output(const std::string& command);

/// What kind of screen a display has.
struct Screen {
    int bitsPerPixel = 24;
    std::vector<std::string> extensionsOff;  ///< Such as "MIT-SHM".
};

/// A display of its own, which ends with the object. Programs started after it draw there.
class VirtualDisplay {
public:
    /// Empty when no X server can be started; `Problem` then says why.
    explicit VirtualDisplay(const Screen& screen = {});

    const std::string& Name() const { return mName; }
    const std::string& Problem() const { return mProblem; }

    /// Asks the window to close, as a window manager does when the player closes it.
    bool AskToClose(unsigned long window) const;
    /// Unmaps the window and maps it again, as a desktop does when it is minimised and restored. The server
    /// keeps nothing of what it showed.
    bool HideAndShow(unsigned long window) const;
    /// What the window shows, as the server has it, each channel widened to 8 bits; empty when it cannot be
    /// read.
    engine::Bitmap Picture(unsigned long window) const;

private:
    std::unique_ptr<ChildProcess> mServer;
    std::string mName, mProblem;
};

}  // namespace scenario
