/// A real HTTP server on a free loopback port. Give `http` its routes, then call `Start`.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace support {

class LoopbackServer {
public:
    httplib::Server http;

    ~LoopbackServer() {
        http.stop();
        if (mThread.joinable()) mThread.join();
    }

    /// Returns the address, ending in "/".
    std::string Start() {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        const int port = http.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { http.listen_after_bind(); });
        // A server that is not yet running would miss the call to stop.
        while (!http.is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

private:
    std::thread mThread;
};

/// Calls `step` until it answers true, leaving the network some real time in between. False when it
/// never does.
inline bool PollUntil(const std::function<bool()>& step) {
    constexpr int kPatience = 30'000;
    for (int attempt = 0; attempt < kPatience; ++attempt) {
        if (step()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace support
