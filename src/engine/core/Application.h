/// What the game knows of the device it runs on, and its pause and quit events. The platform layer
/// (or a test) fills this in and raises the events.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"

namespace engine {

enum class SystemLanguage { English, German, French, Japanese, Spanish, Portuguese };

/// The kinds of device that a build of the game can run on.
enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    OSXEditor,
    OSXPlayer,
    WindowsEditor,
    WindowsPlayer,
    WebGLPlayer,
    LinuxPlayer,
};

class Application {
public:
    static Application& Instance();

    std::string persistentDataPath;  ///< Saves and downloaded updates; no trailing slash.
    std::string packageAssetsPath;   ///< The read-only folder of the bundles; no trailing slash.
    std::string deviceId;
    SystemLanguage systemLanguage = SystemLanguage::English;
    /// The desktop build runs as the phone, and uses the phone's bundles and update folders.
    RuntimePlatform platform = RuntimePlatform::Android;
    bool internetReachable = true;
    bool developerMode = false;
    int targetFrameRate = 60;
    /// Opens a web or mail link through the system.
    std::function<void(const std::string&)> openUrl = [](const std::string&) {};

    Subject<bool> onPause;  ///< True when going to the background, false on return.
    Subject<> onQuit;
    Subject<> onScreenResized;

    /// The game's picture in pixels, without any bars around it. Screen points start bottom left.
    Vec2 ScreenSize() const { return mScreenSize; }
    void SetScreenSize(Vec2 pixels);
    /// The part of the screen that no cut-out covers: all of it on the desktop.
    Rect SafeArea() const { return {Vec2(0.0f), mScreenSize}; }

    // The game pauses in two ways; `onPause` is raised when the first begins and when the last ends.
    /// In the background, where no frames run.
    void SetPaused(bool paused) { SetPauseState(paused, mCovered); }
    bool IsPaused() const { return mPaused; }
    /// Under something that fills its own window, such as an ad. Frames go on, but the game stands still.
    void SetCovered(bool covered) { SetPauseState(mPaused, covered); }
    bool IsCovered() const { return mCovered; }

    /// Asks the main loop to end after this frame.
    void Quit() { mQuitRequested = true; }
    bool QuitRequested() const { return mQuitRequested; }

private:
    void SetPauseState(bool paused, bool covered);

    Vec2 mScreenSize{1080.0f, 1920.0f};
    bool mPaused = false;
    bool mCovered = false;
    bool mQuitRequested = false;
};

}  // namespace engine
