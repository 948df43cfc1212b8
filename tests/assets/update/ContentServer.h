/// A loopback server for the files of a folder, which notes what it is asked and can misbehave.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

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
    enum class Fault { None, Missing, Corrupt, Dropped, IgnoresRange, TooLong };
    static constexpr size_t kDropAfter = 40;

    TempFolder root;
    std::string url;

    ContentServer() {
        mServer.http.Get("/(?:Android/)?(.*)",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             Serve(request, response);
                         });
        url = mServer.Start();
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

    static constexpr const char* kType = "application/octet-stream";

    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mHolding = false;
    std::map<std::string, Fault> mFaults;
    std::vector<std::string> mRequests;
    LoopbackServer mServer;  // Last, so that its threads end first.
};

}  // namespace support
