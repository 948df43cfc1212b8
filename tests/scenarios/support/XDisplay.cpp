#include "scenarios/support/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <vector>

namespace scenario {

std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    return pclose(pipe) == 0 ? std::optional(text) : std::nullopt;
}

VirtualDisplay::VirtualDisplay() {
    const std::optional<std::string> path = Output("command -v Xvfb");
    if (!path) {
        mProblem = "Xvfb is not installed";
        return;
    }
    // The server writes the number of a free display once it takes connections.
    mServer = std::make_unique<ChildProcess>(std::vector<std::string>{path->substr(0, path->find('\n')),
                                                                      "-displayfd", "1", "-screen", "0",
                                                                      "1024x1280x24", "-nolisten", "tcp"});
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
    const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
    XCloseDisplay(connection);
    return sent;
}

bool VirtualDisplay::HideAndShow(unsigned long window) const {
    Display* connection = XOpenDisplay(mName.c_str());
    if (!connection) return false;
    XUnmapWindow(connection, window);
    XSync(connection, False);
    XMapWindow(connection, window);
    XSync(connection, False);
    XCloseDisplay(connection);
    return true;
}

std::string VirtualDisplay::Pixels(unsigned long window) const {
    Display* connection = XOpenDisplay(mName.c_str());
    if (!connection) return {};
    std::string pixels;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection, window, &attributes)) {
        if (XImage* image = XGetImage(connection, window, 0, 0, attributes.width, attributes.height,
                                      AllPlanes, ZPixmap)) {
            pixels.assign(image->data, static_cast<size_t>(image->bytes_per_line) * image->height);
            XDestroyImage(image);
        }
    }
    XCloseDisplay(connection);
    return pixels;
}

}  // namespace scenario
