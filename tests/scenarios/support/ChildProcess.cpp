/*
 * Runs a program with one socket as both its input and its output, and trades a line for a line
 * with it. A nonzero process id means that the child has yet to be waited for; `Reap` alone clears
 * it and sets the exit code in the same step. Finishing, waiting with a limit and killing
 * therefore end in `Reap`, which shares a mutex with the thread that stalls the child.
 */
#include "scenarios/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace scenario {
namespace {

constexpr int kPatienceMilliseconds = 5 * 60 * 1000;
constexpr int kSignalExitBase = 128;

int ExitCodeOf(int status) {
    // A normal exit with 3 gives 3; a death by SIGKILL, signal 9, gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

}  // namespace

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& errorFile) {
    // A socket and not pipes: writing to a program that has crashed must fail, not raise SIGPIPE.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket");
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) words.push_back(argument.data());
    // The list must end in null. The pointers lead into `arguments`, which has to outlive the
    // spawn.
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 stay open across the exec, while both original ends close there by
    // SOCK_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (!errorFile.empty()) {
        constexpr mode_t kReadable = 0644;
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, kReadable);
    }
    const int failure = posix_spawn(&mId, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, `read` in `Ask` would not see the end of the stream when the child
    // dies.
    close(ends[1]);
    mSocket = ends[0];
    if (failure == 0) return;
    // A constructor that throws gets no destructor call, so the socket is closed here.
    close(mSocket);
    throw std::runtime_error("cannot start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
    Kill();
    close(mSocket);
}

std::optional<std::string> ChildProcess::Ask(const std::string& line) {
    const std::string request = line + "\n";
    if (send(mSocket, request.data(), request.size(), MSG_NOSIGNAL) < 0) return std::nullopt;
    size_t end = 0;
    // An answer may come in pieces, or with more behind it; what follows the newline stays in
    // `mUnread` for the next call.
    while ((end = mUnread.find('\n')) == std::string::npos) {
        pollfd readable{.fd = mSocket, .events = POLLIN};
        // The limit of 300000 ms holds for one wait for data, not for the whole answer.
        if (poll(&readable, 1, kPatienceMilliseconds) <= 0) {
            Kill();
            return std::nullopt;
        }
        char buffer[16384];
        const ssize_t count = read(mSocket, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        mUnread.append(buffer, count);
    }
    const std::string answer = mUnread.substr(0, end);
    mUnread.erase(0, end + 1);
    return answer;
}

int ChildProcess::Finish() {
    if (mId == 0) return mExitCode;
    // The child reads the end of its input but can still write, so it may end in its own way.
    shutdown(mSocket, SHUT_WR);
    Reap(true);
    return mExitCode;
}

std::optional<int> ChildProcess::AwaitExit(int milliseconds) {
    constexpr int kGlance = 10;
    // The limit is rounded up to whole glances: with 25 the child is looked at after 0, 10, 20 and
    // 30 ms, then given up.
    for (int waited = 0; !Reap(false); waited += kGlance) {
        if (waited >= milliseconds) return std::nullopt;
        usleep(kGlance * 1000);
    }
    return mExitCode;
}

void ChildProcess::Kill() {
    if (mId != 0) kill(mId, SIGKILL);
    Finish();
}

void ChildProcess::Stall(std::chrono::milliseconds stopped, std::chrono::milliseconds period) {
    // Signals are sent under `mReaping`, so that none reaches another process given the same id once this
    // one has been waited for.
    mStalls = std::jthread([this, stopped, period](const std::stop_token& stop) {
        std::unique_lock lock(mReaping);
        std::condition_variable_any unwoken;  // Waits that only a stop ends early.
        while (mId != 0 && !stop.stop_requested()) {
            kill(mId, SIGSTOP);
            unwoken.wait_for(lock, stop, stopped, [] { return false; });
            // The wait let go of the mutex, so the child may have been reaped meanwhile.
            if (mId != 0) kill(mId, SIGCONT);
            unwoken.wait_for(lock, stop, period - stopped, [] { return false; });
        }
    });
}

bool ChildProcess::Reap(bool block) {
    // Joined before the lock is taken, as the thread needs that mutex to finish. On its way out it
    // sends SIGCONT, without which a stopped child would never end and `waitpid` would block.
    if (block && mStalls.joinable()) {
        mStalls.request_stop();
        mStalls.join();
    }
    std::scoped_lock lock(mReaping);
    if (mId == 0) return true;
    int status = 0;
    if (waitpid(mId, &status, block ? 0 : WNOHANG) != mId) return false;
    mId = 0;
    mExitCode = ExitCodeOf(status);
    return true;
}

}  // namespace scenario
