/// The game's resizable window and its GL context.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/render/ShownFrame.h"
#include "platform/desktop/Picture.h"

struct SDL_Rect;
struct SDL_Window;

namespace platform {

class Window {
public:
    /// Starts the window system's video ahead of the window, best while the process has one thread: among
    /// other things it reads the input method's tables a character at a time, which takes twice as long once
    /// the C library has to lock each read. Throws `std::runtime_error` when there is no display.
    static void StartVideo();

    /// Without a size: portrait, as tall as the screen comfortably allows. Throws `std::runtime_error`
    /// when there is no display or it cannot draw.
    Window(const char* title, std::optional<engine::Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// A file that cannot be read leaves the desktop's own icon.
    void SetIcon(const std::string& imageFile);

    /// Reads the window's size and passes the picture's on to `Application`. The next frame is drawn.
    void Measure();
    /// From the units of mouse events, which on a high-DPI display are not pixels.
    engine::Vec2 ToScreen(int x, int y) const;
    /// Draws the frame and shows it, unless the frame would draw the picture that the window shows. Whether
    /// it did.
    bool Present();
    /// Has the next frame drawn whatever it holds, for the window system may have lost the picture.
    void Redraw() { mShown.Forget(); }

private:
    using WindowBuffer = engine::Rendering::WindowBuffer;

    [[noreturn]] static void Fail(const char* what);
    /// Opens the window with its context, on video that has been started; what failed, or none.
    const char* Open(const char* title, std::optional<engine::Vec2> size);
    /// The mode asked for where the window can be drawn so, else as without one (`docs/performance.md`);
    /// logs the mode in one line.
    void ChooseBuffer(std::optional<WindowBuffer> asked);
    /// Whether the window can be handed its pictures through memory that the window system shares.
    bool CanHandPictures();

    SDL_Window* mWindow = nullptr;
    Picture mPicture;
    float mPixelsPerPoint = 1.0f;
    engine::ShownFrame mShown;
    WindowBuffer mBuffer = WindowBuffer::Swapped;
    std::vector<SDL_Rect> mHanded;  // The areas of the window that a frame hands over.
};

}  // namespace platform
