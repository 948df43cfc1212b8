// The game lives in process-wide singletons, so every test gets a process of its own. CTest starts
// them one by one; a test program started by hand starts itself once for each selected test.

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/render/Rendering.h"

namespace {

bool PassesAlone(const std::string& test) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

std::vector<std::string> SelectedTests(const testing::UnitTest& unit) {
    std::vector<std::string> names;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& unit) override {
        const std::vector<std::string> tests = SelectedTests(unit);
        // A test that CTest listed under other settings, such as more seeds, must not pass unrun.
        if (tests.empty()) {
            std::printf("no test matches the filter\n");
            std::exit(EXIT_FAILURE);
        }
        if (tests.size() < 2) return;
        size_t failed = 0;
        for (const std::string& test : tests) {
            std::printf("%s\n", test.c_str());
            std::fflush(stdout);
            if (!PassesAlone(test)) ++failed;
        }
        std::printf("%zu passed, %zu failed\n", tests.size() - failed, failed);
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

/// Every frame that a test offers to a window and that is left out unbatched is checked against a fresh
/// batching; the test fails if one would have shown something new.
class FramesLeftOutChecked : public testing::Environment {
    void SetUp() override { engine::Rendering::CheckFramesLeftOutUnbatched(true); }
    void TearDown() override {
        EXPECT_EQ(engine::Rendering::FramesLeftOutThatChanged(), 0)
            << "frames were left out unbatched after a change that nothing counted";
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::Settings::Load(TESSALY_SETTINGS_FILE);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    testing::AddGlobalTestEnvironment(new FramesLeftOutChecked);
    return RUN_ALL_TESTS();
}
