/// Equipment for tests that span several runs of the program or compare with an outside command.
#pragma once

#include <functional>
#include <string>

namespace support {

/// Makes an empty folder the application's data folder, and removes it afterwards.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;

    /// `name` starts with a slash.
    std::string Path(const std::string& name) const { return mPath + name; }

private:
    std::string mPath;
};

/// Runs `body` in a copy of this process, which then ends as abruptly as a crash: only files remain of it.
/// Its failed expectations fail the calling test.
void InOwnProcess(const std::function<void()>& body);

/// What a shell command writes; a failing command fails the test.
std::string ShellOutput(const std::string& command);

}  // namespace support
