/*
 * Starts a private Xvfb server and acts on windows in it from outside, as a desktop would. The
 * constructor finds the program, launches it, reads back the number of its display and exports
 * that as DISPLAY, so programs started later inherit it. The window calls each open a connection
 * of their own by that name and close it again, so they share nothing but the name. Pictures come
 * back through `Channel`, which makes any pixel layout 8 bits a channel.
 */
#include "scenarios/support/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <vector>

namespace scenario {

// Reads standard output to its end, line breaks included. A command that fails gives nothing, even
// if it printed something first.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    return pclose(pipe) == 0 ? std::optional(text) : std::nullopt;
}

namespace {

constexpr unsigned long kFull = 255;  // A channel of a bitmap at its brightest.

/// A channel of an X pixel, from however many bits the visual gives it to 8.
class Channel {
public:
    // The mask shows where the channel lies: 0xF800 gives a shift of 11 and a largest value of 31.
    // An empty mask gets shift 0 and largest 1, which avoids an undefined shift and a division by
    // zero.
    explicit Channel(unsigned long mask)
        : mShift(mask ? std::countr_zero(mask) : 0), mMask(mask), mLargest(std::max(mask >> mShift, 1UL)) {}

    // Half the divisor is added to round to nearest. With 5 bits, 16 becomes (16 * 255 + 15) / 31
    // = 132, and 31 becomes 255.
    char Of(unsigned long pixel) const {
        return static_cast<char>((((pixel & mMask) >> mShift) * kFull + mLargest / 2) / mLargest);
    }

private:
    int mShift;
    unsigned long mMask, mLargest;
};

}  // namespace

VirtualDisplay::VirtualDisplay(const Screen& screen) {
    const std::optional<std::string> path = Output("command -v Xvfb");
    if (!path) {
        mProblem = "Xvfb is not installed";
        return;
    }
    // The server writes the number of a free display once it takes connections.
    const std::string size = "1024x1280x" + std::to_string(screen.bitsPerPixel);
    // The path still ends in the line break that `Output` keeps, so it is cut there.
    std::vector<std::string> command{
        path->substr(0, path->find('\n')), "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"};
    for (const std::string& extension : screen.extensionsOff)
        command.insert(command.end(), {"-extension", extension});
    mServer = std::make_unique<ChildProcess>(command);
    const std::optional<std::string> number = mServer->Ask("");
    if (!number || number->empty()) {
        mProblem = "Xvfb could not open a display";
        return;
    }
    mName = ":" + *number;
    setenv("DISPLAY", mName.c_str(), 1);
}

bool VirtualDisplay::AskToClose(unsigned long window) const {
    Display* connection = XOpenDisplay(mName.c_str());
    if (!connection) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the event goes to the client that created the window. Success means that
    // it was sent, not that the window has closed.
    const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
    XCloseDisplay(connection);
    return sent;
}

bool VirtualDisplay::HideAndShow(unsigned long window) const {
    Display* connection = XOpenDisplay(mName.c_str());
    if (!connection) return false;
    XUnmapWindow(connection, window);
    // Waits until the server has handled the unmapping, so the window is really gone before it is
    // mapped again.
    XSync(connection, False);
    XMapWindow(connection, window);
    XSync(connection, False);
    XCloseDisplay(connection);
    return true;
}

engine::Bitmap VirtualDisplay::Picture(unsigned long window) const {
    Display* connection = XOpenDisplay(mName.c_str());
    if (!connection) return {};
    engine::Bitmap picture;
    XWindowAttributes attributes{};
    // The size is asked for first because XGetImage fails for an area that reaches beyond the
    // window.
    if (XGetWindowAttributes(connection, window, &attributes)) {
        if (XImage* image = XGetImage(connection, window, 0, 0, attributes.width, attributes.height,
                                      AllPlanes, ZPixmap)) {
            picture = engine::Bitmap::Blank(image->width, image->height);
            const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
            char* out = picture.pixels.data();
            for (int y = 0; y < image->height; ++y) {
                for (int x = 0; x < image->width; ++x, out += engine::Bitmap::kBytesPerPixel) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    out[0] = red.Of(pixel);
                    out[1] = green.Of(pixel);
                    out[2] = blue.Of(pixel);
                    // The colour masks cover no alpha, so each pixel is made opaque.
                    out[3] = static_cast<char>(kFull);
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(connection);
    return picture;
}

}  // namespace scenario
