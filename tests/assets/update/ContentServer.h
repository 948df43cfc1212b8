/// A loopback server for the files of a folder, which notes what it is asked and can misbehave.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Frame.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace support {

/// Runs frames until the condition holds; false when it never does.
inline bool RunUntil(const std::function<bool()>& condition) {
    return PollUntil([&] {
        engine::Frame::Step(engine::Frame::kFixedStep);
        return condition();
    });
}

/// Every file below a folder, by its relative name.
inline std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = *engine::Files::Read(entry.path());
    }
    return files;
}

class ContentServer {
public:
    enum class Fault {
        None,
        Missing,
        Corrupt,
        Dropped,
        IgnoresRange,
        TooLong,
        // These answer with no end: the file's bytes over and over.
        Endless,       ///< As fast as they go, naming no length.
        HugeLength,    ///< Announces a terabyte.
        Trickle,       ///< A byte every tenth of a second.
        Slow,          ///< 12800 bytes a second.
        RedirectAway,  ///< To the same file on another host name of this machine.
        RedirectLoop,  ///< To itself.
    };
    static constexpr size_t kDropAfter = 40;

    TempFolder root;
    std::string url;

    ContentServer() {
        mServer.http.Get("/(?:Android/)?(.*)",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             Serve(request, response);
                         });
        url = mServer.Start();
        mOtherHostUrl = "http://localhost" + url.substr(url.rfind(':'));
    }
    ~ContentServer() { Hold(false); }

    void SetFault(const std::string& name, Fault fault) {
        const std::lock_guard lock(mMutex);
        mFaults[name] = fault;
    }
    /// Leaves requests unanswered while it is on.
    void Hold(bool hold) {
        const std::lock_guard lock(mMutex);
        mHolding = hold;
        mReleased.notify_all();
    }
    /// Each is the file's name, followed by the range if one was asked for.
    std::vector<std::string> Requests() {
        const std::lock_guard lock(mMutex);
        return mRequests;
    }
    void ForgetRequests() {
        const std::lock_guard lock(mMutex);
        mRequests.clear();
    }
    /// How many requests arrive while none is answered, once there are at least `expected`.
    size_t CountSimultaneous(size_t expected) {
        RunUntil([&] { return Requests().size() >= expected; });
        RunUntil([frames = 0]() mutable { return ++frames == 100; });
        return Requests().size();
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        std::unique_lock lock(mMutex);
        mRequests.push_back(request.has_header("Range") ? name + " " + request.get_header_value("Range")
                                                        : name);
        mReleased.wait(lock, [this] { return !mHolding; });

        const Fault fault = mFaults[name];
        if (ServeEndlessly(fault, name, response)) return;
        std::optional<std::string> body = engine::Files::Read(root / name);
        if (fault != Fault::None || !body) const_cast<httplib::Request&>(request).ranges.clear();
        if (!body || fault == Fault::Missing) {
            response.status = 404;
        } else if (fault == Fault::Dropped) {
            response.set_content_provider(body->size(), kType,
                                          [body](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(body->data(), kDropAfter);
                                              return false;
                                          });
        } else {
            if (fault == Fault::Corrupt) body->back() ^= 1;
            response.set_content(fault == Fault::TooLong ? *body + "more" : *body, kType);
        }
    }

    /// The bytes of the file over and over, from its start, or "x" for one that is missing.
    bool ServeEndlessly(Fault fault, const std::string& name, httplib::Response& response) const {
        using namespace std::chrono_literals;
        const std::string file = engine::Files::Read(root / name).value_or("x");
        // Each ends when the client hangs up.
        const auto every = [&file](std::chrono::milliseconds pause, size_t size) {
            return [pause, size, file, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                std::this_thread::sleep_for(pause);
                std::string block;
                for (; block.size() < size; ++sent) block += file[sent % file.size()];
                return sink.write(block.data(), block.size());
            };
        };
        switch (fault) {
            case Fault::Endless: response.set_chunked_content_provider(kType, every(0ms, 64 * 1024)); break;
            case Fault::HugeLength:
                response.set_content_provider(
                    size_t{1} << 40, kType,
                    [blocks = every(0ms, 64 * 1024)](size_t offset, size_t, httplib::DataSink& sink) mutable {
                        return blocks(offset, sink);
                    });
                break;
            case Fault::Trickle: response.set_chunked_content_provider(kType, every(100ms, 1)); break;
            case Fault::Slow: response.set_chunked_content_provider(kType, every(20ms, 256)); break;
            case Fault::RedirectAway: response.set_redirect(mOtherHostUrl + name); break;
            case Fault::RedirectLoop: response.set_redirect(url + name); break;
            default: return false;
        }
        return true;
    }

    static constexpr const char* kType = "application/octet-stream";

    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mHolding = false;
    std::map<std::string, Fault> mFaults;
    std::vector<std::string> mRequests;
    std::string mOtherHostUrl;
    LoopbackServer mServer;  // Last, so that its threads end first.
};

}  // namespace support
