/*
 * Tests the engine's basic services: values and settings, file faults, the clock, and callbacks
 * that run with frames. Time moves only through Frame::Run, at 60 frames a second, so timers and
 * routines can be checked by exact frame numbers. Several tests have callbacks throw or pull down
 * what is calling them, and expect the rest to carry on and the error to be found in Problems.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/FileFaults.h"
#include "engine/core/Files.h"
#include "engine/core/Frame.h"
#include "engine/core/Settings.h"
#include "engine/reactive/MainThread.h"
#include "engine/reactive/Routine.h"
#include "engine/reactive/Timers.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Value, SurvivesEveryFormat) {
    // The quoted 7, the digits with leading zeros and the word nan must all stay texts, and b must
    // stay ahead of a.
    const Value value = Value::FromYaml("{b: [1, -2.5, true, ~], a: '7', code: 0012, word: nan}", "x");
    EXPECT_EQ(value.ToJson(), R"({"b":[1,-2.5,true,null],"a":"7","code":"0012","word":"nan"})");
    EXPECT_EQ(Value::FromJson(value.ToJson()), value);
    EXPECT_EQ(Value::FromCbor(value.ToCbor()), value);
}

TEST(Value, BadDataIsAnErrorNotACrash) {
    EXPECT_THROW(Value::FromJson("{\"a\": [1,"), DataError);
    // Deep nesting must be refused before a recursive reader runs out of stack. In the CBOR case
    // each byte opens an array of one element.
    EXPECT_THROW(Value::FromJson(std::string(100000, '[')), DataError);
    EXPECT_THROW(Value::FromCbor(std::string(100000, '\x81')), DataError);
    EXPECT_THROW(Value::FromYaml("{a: 1, a: 2}", "x"), DataError);
    // The list contains itself, so expanding its alias would never end.
    EXPECT_THROW(Value::FromYaml("&a [*a]", "x"), DataError);
    EXPECT_THROW(Value(int64_t{1} << 40).AsInt(), DataError);
    EXPECT_THROW(Value(1.5).AsInt(), DataError);
}

TEST(Settings, ALaterFileChangesOnlyItsEntriesAndMustKeepTheirKinds) {
    // The process id keeps test runs at the same time from sharing a file.
    const std::string path = testing::TempDir() + "tessaly-settings-" + std::to_string(getpid());
    const auto load = [&](const char* yaml) {
        // A failed assertion leaves only this lambda, not the whole test.
        ASSERT_TRUE(Files::Write(path, yaml));
        Settings::Load(path);
    };
    load("ads: {fill: true, delay: 1}");
    // The second file names only delay, so fill must survive from the first. A whole number may
    // become 2.5, but the text below is another kind and is refused.
    load("ads: {delay: 2.5}");
    EXPECT_TRUE(Settings::Get("ads.fill").AsBool());
    EXPECT_EQ(Settings::Get("ads.delay").AsDouble(), 2.5);
    EXPECT_THROW(load("ads: {delay: soon}"), DataError);
    EXPECT_THROW(load("just words"), DataError);
    // Under 500 bytes, each line nine times the one before: a billion texts once the aliases are expanded.
    std::string laughs = "l0: &l0 [lol, lol, lol, lol, lol, lol, lol, lol, lol]\n";
    // Each pass adds a line such as "l1: &l1 [*l0,*l0,...]" with nine aliases of the line before.
    for (int line = 1; line < 9; ++line)
        laughs += fmt::format("l{0}: &l{0} [{1}]\n", line,
                              fmt::join(std::vector(9, fmt::format("*l{}", line - 1)), ","));
    EXPECT_THAT([&] { load(laughs.c_str()); }, testing::ThrowsMessage<DataError>(testing::MatchesRegex(
                                                   path + ":[0-9]+: its aliases expand to too much data")));
    EXPECT_LT(laughs.size(), 500u);
    EXPECT_THROW(Settings::Get("ads.absent"), DataError);
    std::remove(path.c_str());
}

TEST(FileFaults, OnlyTheChosenStepsUnderTheFolderFailAndTheyChangeNothing) {
    const std::string folder = testing::TempDir() + "tessaly-faults-" + std::to_string(getpid());
    const std::string file = folder + "/file";
    const std::string outside = folder + "-beside";
    ASSERT_TRUE(Files::Write(file, "old"));
    // Two steps fail, starting with the second. Writing the new content is step 1, its rename 2,
    // the removal 3 and the added name 4, so the last succeeds again.
    FileFaults::Arm(folder, 2, 2);
    // The name begins with the folder's path but lies beside it, so a plain comparison of prefixes
    // would count it wrongly.
    EXPECT_TRUE(Files::Write(outside, "not counted"));
    // Clearing errno first proves that ENOSPC comes from the failed write.
    errno = 0;
    EXPECT_FALSE(Files::Write(file, "new")) << "its rename is step 2";
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_FALSE(Files::Remove(file));
    EXPECT_TRUE(Files::AddName(file, file + ".second"));
    EXPECT_EQ(FileFaults::Steps(), 4);
    FileFaults::Disarm();
    EXPECT_TRUE(Files::Remove(outside));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Files::Read(file + ".second"), "old");
    // The failed write has left no temporary file behind. After Disarm, work under the folder no
    // longer adds to the count.
    EXPECT_EQ(Files::RemoveTemporaries(folder), 0);
    EXPECT_EQ(FileFaults::Steps(), 4);
    std::filesystem::remove_all(folder);
}

TEST(Clock, ASimulatedClockMovesWithFramesInItsZone) {
    Clock::SetTimeZone("Asia/Kolkata");
    Clock::Simulate(Clock::FromLocal({2026, 12, 31, 23, 59, 58}));
    // Two seconds lead to midnight and the new year in the local zone. It is 5.5 hours, or 19800
    // seconds, ahead of UTC, where it is still 18:30.
    Frame::Run(2.0f);
    EXPECT_EQ(Clock::LocalNow().year, 2027);
    EXPECT_EQ(Clock::ToUtc(Clock::UnixSeconds()).hour, 18);
    EXPECT_EQ(Clock::UtcOffset(Clock::UnixSeconds()), 19800);
}

TEST(Subject, SubscribersMayChangeTheListThatIsCallingThem) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> heard;
    Scope scope;
    // While Emit is calling it, this subscriber ends the second one, adds another, destroys the
    // subject and throws. Emit must still reach the last one and must not call the newcomer.
    // Everything captured here has to stay valid after the subject is gone.
    subject->Subscribe(Owner::Process(), [&](int) {
        heard.emplace_back("first");
        scope.Reset();
        subject->Subscribe(scope, [&](int) { heard.emplace_back("added"); });
        subject.reset();
        throw std::runtime_error("failed");
    });
    subject->Subscribe(scope, [&](int) { heard.emplace_back("ended"); });
    subject->Subscribe(Owner::Process(), [&](int) { heard.emplace_back("last"); });
    subject->Emit(1);
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    EXPECT_THAT(Problems::All(), ElementsAre("failed"));
}

TEST(Timers, FireInTheRightFrame) {
    std::vector<int64_t> frames;
    const Action note = [&] { frames.push_back(Time::FrameCount()); };
    Timers::After(Owner::Process(), 1.0f, [&] {
        note();
        Timers::NextFrame(Owner::Process(), note);
    });
    // Disposed at once, this timer must never fire, so frame 30 is missing from the list.
    Timers::After(Owner::Process(), 0.5f, note).Dispose();
    // Joining first makes sure that the note is queued before any frame runs, so it arrives in
    // frame 1.
    std::thread([&] { MainThread::Post(note); }).join();
    Frame::Run(2.0f);
    EXPECT_THAT(frames, ElementsAre(1, 60, 61));
}

// The list is passed as a pointer, which the coroutine keeps across its waits, so it must outlive
// the routine.
Routine Inner(std::vector<int64_t>* frames, bool fail) {
    co_await WaitSeconds(0.5f);
    if (fail) throw std::runtime_error("inner failed");
    frames->push_back(Time::FrameCount());
}

Routine Outer(std::vector<int64_t>* frames) {
    // Outer goes on in the same frame in which Inner ends, which is why 30 is noted twice.
    co_await Inner(frames, false);
    frames->push_back(Time::FrameCount());
    co_await Inner(frames, true);
    frames->push_back(-1);
}

TEST(Routine, ResumesAfterAnInnerRoutineAndEndsWithItsFailure) {
    std::vector<int64_t> frames;
    const Subscription running = Routines::Start(Owner::Process(), Outer(&frames));
    Frame::Run(2.0f);
    // The second inner routine throws at about one second. The error passes through the co_await
    // and ends Outer before it can note -1, and it is reported only once.
    EXPECT_THAT(frames, ElementsAre(30, 30));
    EXPECT_THAT(Problems::All(), ElementsAre("inner failed"));
    EXPECT_FALSE(running.Active());
}

}  // namespace
}  // namespace engine
