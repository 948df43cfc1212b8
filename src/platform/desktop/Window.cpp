#include "platform/desktop/Window.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <stb_image.h>

#include <array>
#include <bit>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Rendering.h"

namespace platform {
namespace {

using engine::Vec2;
using WindowBuffer = engine::Rendering::WindowBuffer;

constexpr Vec2 kPortrait{540.0f, 960.0f};
constexpr float kShareOfScreen = 0.9f;  // Leaves room for the title bar.
constexpr Vec2 kSmallest{216.0f, 384.0f};

Vec2 SizeForScreen() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPortrait;
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfScreen / kPortrait;
    return kPortrait * std::min(room.x, room.y);
}

/// Through EGL the window can keep its picture from one swap to the next (below), as it does on a phone;
/// where there is no EGL, or it cannot draw in the window's pixels, X11's own GL draws it. SDL reads the
/// choice when video starts and keeps the GL library it loaded until video stops.
constexpr const char* kThroughEgl[] = {"1", "0"};

/// Starts SDL's video. `again` when it has just been stopped: started again straight away, it now and then
/// fails once to reach the display and reaches it at the next try, so then it is tried twice.
void StartVideo(bool again) {
    constexpr const char* kNoDisplay = "there is no display to open a window on";
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error(kNoDisplay);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 && (!again || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)) {
        throw std::runtime_error(fmt::format("{}: {}", kNoDisplay, SDL_GetError()));
    }
    // Left to itself SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) throw std::runtime_error(kNoDisplay);
}

/// Asks that the picture in the window's buffer outlast each swap, so that a frame need paint only what
/// changed over it. Whether the system agreed: without EGL, or on a surface that cannot, every frame that is
/// drawn is drawn whole.
bool KeepPictureAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// Whether the context draws in the processor's memory. Its window is then better handed the parts of each
/// picture that changed, through memory that the window system shares, than swapped: a swap of this driver's
/// EGL on X11 sends the whole picture down the display's socket.
bool DrawsInMemory() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

/// The variable in which a player or a test names the window's mode, for a driver that misbehaves in the one
/// chosen for it.
constexpr const char* kModeVariable = "TESSALY_WINDOW";

struct ModeName {
    WindowBuffer buffer;
    std::string_view name;
};
constexpr std::array kModeNames{ModeName{WindowBuffer::Held, "held"}, ModeName{WindowBuffer::Kept, "kept"},
                                ModeName{WindowBuffer::Swapped, "swapped"}};

std::string_view NameOf(WindowBuffer buffer) {
    return std::ranges::find(kModeNames, buffer, &ModeName::buffer)->name;
}

/// The mode named in `kModeVariable`; none when it names none.
std::optional<WindowBuffer> ModeAsked() {
    const std::string_view value = SDL_getenv(kModeVariable) ? SDL_getenv(kModeVariable) : "";
    if (value.empty()) return std::nullopt;
    const auto* named = std::ranges::find(kModeNames, value, &ModeName::name);
    if (named != kModeNames.end()) return named->buffer;
    engine::Log::Warning(
        fmt::format("{} takes held, kept or swapped, not \"{}\"; the mode is chosen as without it.",
                    kModeVariable, value));
    return std::nullopt;
}

constexpr int kChannelBits = 8;  // What the context asks for; the device's pictures have as many.
constexpr std::array<SDL_GLattr, 3> kChannels{SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE};

/// Of red, green and blue; none where SDL does not know the format.
std::array<int, 3> ChannelBitsOf(Uint32 format) {
    int bitsPerPixel = 0;
    Uint32 red = 0, green = 0, blue = 0, alpha = 0;
    if (!SDL_PixelFormatEnumToMasks(format, &bitsPerPixel, &red, &green, &blue, &alpha)) return {};
    return {std::popcount(red), std::popcount(green), std::popcount(blue)};
}

/// A screen of fewer bits in a channel than the context asks for may have no visual with as many, and then
/// no window can be drawn; there the window asks for the screen's own.
void RequestChannelsOfScreen() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return;
    const std::array<int, 3> bits = ChannelBitsOf(mode.format);
    for (size_t i = 0; i < kChannels.size(); ++i) {
        if (bits[i] > 0 && bits[i] < kChannelBits) SDL_GL_SetAttribute(kChannels[i], bits[i]);
    }
}

/// Whether the GL draws in the window's pixels. On X11, SDL gives a window for EGL the screen's own visual
/// whatever config it then draws with, and it prefers a config of 8-bit channels to one that has as many as
/// a 16-bit screen, which would garble every frame. X11's own GL chooses the window's visual by its config.
bool DrawsWindowsPixels(SDL_Window* window) {
    if (eglGetCurrentDisplay() == EGL_NO_DISPLAY || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
        return true;
    }
    std::array<int, 3> drawn{};
    for (size_t i = 0; i < kChannels.size(); ++i) SDL_GL_GetAttribute(kChannels[i], &drawn[i]);
    const std::array<int, 3> shown = ChannelBitsOf(SDL_GetWindowPixelFormat(window));
    return shown == std::array<int, 3>{} || drawn == shown;  // A window of no known format is taken as it is.
}

}  // namespace

void Window::StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, kThroughEgl[0]);
    platform::StartVideo(false);
}

Window::Window(const char* title, std::optional<Vec2> size) {
    // Video started for the first way may have been started ahead; the second starts it again.
    const char* failure = nullptr;
    for (const char* egl : kThroughEgl) {
        if (failure) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
            platform::StartVideo(true);
        } else {
            StartVideo();
        }
        failure = Open(title, size);
        if (!failure) break;
    }
    if (failure) Fail(failure);
    ChooseBuffer(ModeAsked());
    SDL_SetWindowMinimumSize(mWindow, static_cast<int>(kSmallest.x), static_cast<int>(kSmallest.y));
    Measure();
}

const char* Window::Open(const char* title, std::optional<Vec2> size) {
    engine::Rendering::RequestContextAttributes();
    RequestChannelsOfScreen();
    const Vec2 points = size ? *size : SizeForScreen();
    mWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(points.x), static_cast<int>(points.y),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) return "cannot open a window";
    const SDL_GLContext context = SDL_GL_CreateContext(mWindow);
    const char* failure = !context                       ? "cannot start OpenGL ES 3"
                          : !DrawsWindowsPixels(mWindow) ? "OpenGL ES 3 cannot draw in the window's pixels"
                                                         : nullptr;
    if (failure) {
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(std::exchange(mWindow, nullptr));
    }
    return failure;
}

void Window::ChooseBuffer(std::optional<WindowBuffer> asked) {
    // Unasked, held where the GL draws in memory, else kept where the buffer can keep its picture.
    const WindowBuffer wanted = asked.value_or(DrawsInMemory() ? WindowBuffer::Held : WindowBuffer::Kept);
    if (wanted == WindowBuffer::Held && CanHandPictures()) {
        mBuffer = WindowBuffer::Held;
    } else {
        SDL_GL_SetSwapInterval(1);
        mBuffer = wanted != WindowBuffer::Swapped && KeepPictureAcrossSwaps() ? WindowBuffer::Kept
                                                                              : WindowBuffer::Swapped;
    }
    const char* through = eglGetCurrentDisplay() != EGL_NO_DISPLAY ? "EGL" : "GLX";
    if (!asked || *asked == mBuffer) {
        engine::Log::Info(fmt::format("The window is {}, through {}.", NameOf(mBuffer), through));
    } else {
        const char* why = *asked == WindowBuffer::Held ? "its surface does not take pixels of four bytes"
                                                       : "its buffer does not keep its picture across swaps";
        engine::Log::Warning(fmt::format("The window cannot be {}, as {}; it is {}, through {}.",
                                         NameOf(*asked), why, NameOf(mBuffer), through));
    }
}

bool Window::CanHandPictures() {
    // Left to itself, SDL would draw the window's pictures with a GL context of its own, made current in
    // place of the game's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(mWindow);
    // Its pixels must be blue, green and red bytes and a fourth, as the device hands them over.
    constexpr Uint32 kBlueFirst =
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGRX8888;
    return surface &&
           (surface->format->format == kBlueFirst || surface->format->format == SDL_PIXELFORMAT_BGRA32);
}

// The context stays until the process ends, because so do the textures of cached assets.
Window::~Window() {
    SDL_HideWindow(mWindow);
}

void Window::Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void Window::SetIcon(const std::string& imageFile) {
    const std::optional<std::string> file = engine::Files::Read(imageFile);
    int width = 0, height = 0, channels = 0;
    constexpr int kChannels = 4;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        file ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file->data()),
                                     static_cast<int>(file->size()), &width, &height, &channels, kChannels)
             : nullptr,
        stbi_image_free);
    if (!pixels) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 8 * kChannels,
                                                           kChannels * width, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(mWindow, icon);
    SDL_FreeSurface(icon);
}

void Window::Measure() {
    Redraw();
    int width = 0, height = 0, pointsAcross = 0;
    if (mBuffer == WindowBuffer::Held) {
        SDL_GetWindowSizeInPixels(mWindow, &width, &height);
    } else {
        SDL_GL_GetDrawableSize(mWindow, &width, &height);
    }
    SDL_GetWindowSize(mWindow, &pointsAcross, nullptr);
    if (width <= 0 || height <= 0 || pointsAcross <= 0) return;
    mPixelsPerPoint = static_cast<float>(width) / static_cast<float>(pointsAcross);
    mPicture = Picture::In(Vec2(width, height));
    engine::Application::Instance().SetScreenSize(mPicture.size);
}

Vec2 Window::ToScreen(int x, int y) const {
    return mPicture.ToScreen(Vec2(x, y) * mPixelsPerPoint);
}

bool Window::Present() {
    if (!engine::Rendering::DrawToWindow(mPicture.window, mPicture.origin, mShown, mBuffer)) return false;
    if (mBuffer != WindowBuffer::Held) {
        SDL_GL_SwapWindow(mWindow);
        return true;
    }
    // Only what the frame painted is handed over, through memory that the window system shares.
    SDL_Surface* surface = SDL_GetWindowSurface(mWindow);
    if (!surface || Vec2(surface->w, surface->h) != mPicture.window) {
        Redraw();
        return true;
    }
    mHanded.clear();
    for (const engine::Rect& area : engine::Rendering::WindowPainted()) {
        engine::Rendering::ReadWindow(area, static_cast<char*>(surface->pixels), surface->pitch);
        mHanded.push_back({static_cast<int>(area.min.x), static_cast<int>(mPicture.window.y - area.max.y),
                           static_cast<int>(area.Width()), static_cast<int>(area.Height())});
    }
    if (SDL_UpdateWindowSurfaceRects(mWindow, mHanded.data(), static_cast<int>(mHanded.size())) != 0)
        Redraw();
    return true;
}

}  // namespace platform
