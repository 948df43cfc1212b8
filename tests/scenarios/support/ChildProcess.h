/// A program that a test talks to line by line. Its standard error is the test's, or a file.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace scenario {

/// Of a program that was built beside the running one.
std::string ProgramPath(const std::string& name);

class ChildProcess {
public:
    /// The first argument is the program's path. With `errorFile`, its standard error is written there.
    /// Throws `std::runtime_error` when it cannot start.
    explicit ChildProcess(std::vector<std::string> arguments, const std::string& errorFile = "");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// None when the program has ended or hangs.
    std::optional<std::string> Ask(const std::string& line);
    /// Ends its input and waits for it: the exit code, or 128 plus the number of the signal that ended it.
    int Finish();
    /// Waits at most so long for it to end by itself: the code that `Finish` gives, or none while it runs.
    std::optional<int> AwaitExit(int milliseconds);
    void Kill();
    pid_t Id() const { return mId; }

    /// From now until it ends, stops it for `stopped` at the start of every `period` (SIGSTOP, then
    /// SIGCONT), as a loaded machine may hold a program back.
    void Stall(std::chrono::milliseconds stopped, std::chrono::milliseconds period);

private:
    /// Whether it has ended; it is waited for if so, and `block` waits for that. While stalled it is let go
    /// on for good before it is waited for.
    bool Reap(bool block);

    pid_t mId = 0;  // 0 once it has been waited for; guarded by `mReaping` while it is stalled.
    std::mutex mReaping;
    std::jthread mStalls;
    int mExitCode = 0;
    int mSocket = -1;
    std::string mUnread;
};

}  // namespace scenario
