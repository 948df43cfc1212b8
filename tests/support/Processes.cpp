#include "support/Processes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/store/SaveStore.h"

namespace support {

TemporaryDataFolder::TemporaryDataFolder()
    : mPath(std::filesystem::temp_directory_path() / "tessaly-XXXXXX") {
    if (!mkdtemp(mPath.data())) throw std::runtime_error("Cannot make " + mPath);
    engine::Application::Instance().persistentDataPath = mPath;
}

TemporaryDataFolder::~TemporaryDataFolder() {
    // Saves may still be on their way into it.
    engine::SaveStore::Wait();
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

void InOwnProcess(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(body());
        // The process ends as a game does that is left alone at the end: with its saves written.
        engine::SaveStore::Wait();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "a run of the program failed";
}

std::string ShellOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

}  // namespace support
