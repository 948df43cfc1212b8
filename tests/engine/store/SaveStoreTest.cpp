/*
 * Tests that saved values survive restarts, damage, full disks and kills at awkward moments.
 * InOwnProcess stands for one run of the game, so that what a block reads has come from the disk;
 * the fixture gives the tests a temporary data folder and direct access to the raw files.
 * FileFaults makes chosen file steps fail, and shared memory brings counts back from processes
 * that are killed. Coin amounts mark the generation of a save, so a test can tell the file, its
 * backup and the defaults apart.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/FileFaults.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/store/SaveStore.h"
#include "support/Processes.h"

namespace engine {
namespace {

using support::InOwnProcess;
using testing::HasSubstr;

// A record with one field for each kind of value to be stored. Describe names the fields for
// reading and writing alike, so a field left out there would not survive a restart and the
// comparison would show it.
struct Wallet {
    int coins = 0;
    uint16_t hints = 3;
    std::string owner;
    std::vector<float> prices;
    std::map<int, bool> claims;
    std::optional<int64_t> stamp;

    bool operator==(const Wallet&) const = default;
    void Describe(RecordFields& field) {
        field("coins", coins);
        field("hints", hints);
        field("owner", owner);
        field("prices", prices);
        field("claims", claims);
        field("stamp", stamp);
    }
};

const SaveSettings kPlain{"/Plain"};
// The second value is a password and makes the file encrypted. kPlain has none, so its text can be
// written and searched directly.
const SaveSettings kSecret{"/Secret", "0123456789abcdef"};
const SaveSettings kThird{"/Third"};
/// The file steps of a transaction: the journal is written first, then for each file its old backup is
/// removed and it gets its second name as the new one, and it is written. A write is four steps: its
/// temporary, the temporary's flush, the rename and the flush of the folder.
constexpr int kStepsPerWrite = 4;
// The third step of any write, after the temporary and its flush. From here on the journal is in
// place under its real name.
constexpr int kJournalRename = 3;
// 4 steps for the journal, 2 for the first file's backup, and the third step of its write: 4 + 2 +
// 3 = 9.
constexpr int kFirstRename = kStepsPerWrite + 2 + kJournalRename;
// With 6 steps for each file, the renames of the three files are steps 9, 15 and 21.
constexpr int kStepsPerFile = 2 + kStepsPerWrite;

/// Saves the wallet with these coins in three files, as one.
void SaveEverywhere(int coins) {
    // The saves below are gathered while this object lives and made together when it goes out of
    // scope. It needs a name: an unnamed temporary would end before the loop.
    const SaveStore::Transaction together;
    for (const SaveSettings& file : {kPlain, kSecret, kThird}) SaveStore::Save("wallet", Wallet{coins}, file);
}

/// An int that a process shares with the copies that it makes of itself.
std::atomic<int>& SharedInt() {
    // Ordinary memory is copied at a fork, and a change by the child would stay with the child. A
    // shared anonymous mapping remains common to both, and its content outlasts a child that is
    // killed.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return *new (shared) std::atomic<int>(0);
}

class SaveStoreTest : public testing::Test {
protected:
    std::string Bytes(const std::string& name) const {
        return Files::Read(mFolder.Path(name)).value_or("<none>");
    }
    void Put(const std::string& name, std::string_view bytes) const {
        // Goes around the store, to plant damage it would not write itself. A failed ASSERT leaves
        // just this helper, not the test that called it.
        ASSERT_TRUE(Files::Write(mFolder.Path(name), bytes));
    }
    /// Leaves 2 coins in the file and 1 in its backup.
    static void SaveTwice(const SaveSettings& file) {
        InOwnProcess([&] {
            for (const int coins : {1, 2}) SaveStore::Save("wallet", Wallet{coins}, file);
        });
    }
    // The default of -1 is an amount that no test here saves, so it means that neither the file
    // nor its backup gave a wallet.
    static int Coins(const SaveSettings& file) { return SaveStore::Load("wallet", Wallet{-1}, file).coins; }

    support::TemporaryDataFolder mFolder;
};

TEST_F(SaveStoreTest, ValuesSurviveARestartAndOneKeyLeavesTheOthers) {
    // The values sit at the awkward ends: the largest uint16_t, a quote and a line break that need
    // escaping, a multibyte character, map keys that are not strings, one of them negative, and a
    // number beyond 32 bits.
    const Wallet wallet{-7, 65535, "牌\"\n", {0.99f, 4.0f}, {{0, true}, {-3, false}}, int64_t{1} << 60};
    for (const SaveSettings& file : {kPlain, kSecret}) {
        InOwnProcess([&] { EXPECT_TRUE(SaveStore::Save("wallet", wallet, file)); });
        // A process that has never read the wallet saves another key, and must carry the wallet
        // over into the new file.
        InOwnProcess([&] { SaveStore::Save("border", 2.5f, file); });
        InOwnProcess([&] {
            EXPECT_EQ(SaveStore::Load<Wallet>("wallet", {}, file), wallet);
            EXPECT_EQ(SaveStore::Load("border", 0.0f, file), 2.5f);
            EXPECT_EQ(SaveStore::Load("absent", 9, file), 9);
            SaveStore::DeleteKey("border", file);
        });
        EXPECT_FALSE(SaveStore::KeyExists("border", file));
        EXPECT_TRUE(SaveStore::KeyExists("wallet", file));
    }
    EXPECT_THAT(Bytes("/Plain"), HasSubstr("coins"));
    EXPECT_THAT(Bytes("/Secret"), testing::Not(HasSubstr("coins")));
}

TEST_F(SaveStoreTest, FieldsThatAnOlderRecordLacksKeepTheirValues) {
    Put("/Plain", R"({"wallet": {"coins": 5, "retired": true}})");
    Wallet wallet{.owner = "kept"};
    EXPECT_TRUE(SaveStore::LoadInto("wallet", wallet, kPlain));
    // hints keeps its 3 and owner its "kept", because the record has neither. The unknown key
    // "retired" is passed over and is no damage.
    EXPECT_EQ(wallet, (Wallet{.coins = 5, .owner = "kept"}));
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideAndItsBackupUsed) {
    // The first five are not a readable JSON object: empty, cut off, garbage, an array, and
    // brackets nested 100,000 deep, which must not exhaust the stack of a recursive reader. The
    // others parse, but do not fit a Wallet: 70000 is beyond uint16_t, and "x" is no int key.
    const std::string kDamages[] = {"",
                                    R"({"wallet": {"coi)",
                                    "\xFF\x01garbage",
                                    "[1]",
                                    std::string(100'000, '['),
                                    R"({"wallet": 4})",
                                    R"({"wallet": {"coins": 9, "hints": "many"}})",
                                    R"({"wallet": {"hints": 70000}})",
                                    R"({"wallet": {"claims": {"x": true}}})"};
    int count = 0;
    for (const std::string& damage : kDamages) {
        SCOPED_TRACE(damage.substr(0, 50));
        SaveTwice(kPlain);
        Put("/Plain", damage);
        InOwnProcess([&] {
            std::string said;
            Log::SetListener([&](Log::Level, std::string_view line) { said += line; });
            EXPECT_EQ(Coins(kPlain), 1);
            EXPECT_THAT(said, HasSubstr("/Plain is damaged"));
        });
        // A second start, with no new damage, must find the same value: the recovery has to last
        // beyond the process that made it.
        InOwnProcess([&] { EXPECT_EQ(Coins(kPlain), 1); });
        // Damaged files pile up and none replaces another: the first becomes /Plain.damaged, the
        // second /Plain.damaged2.
        EXPECT_EQ(Bytes(++count == 1 ? "/Plain.damaged" : "/Plain.damaged" + std::to_string(count)), damage);
    }
}

TEST_F(SaveStoreTest, OneBadKeyCostsOnlyThatKey) {
    Put("/Plain.bak", R"({"wallet": false, "level": 10})");
    Put("/Plain", R"({"wallet": "?", "level": 11})");
    // The wallet is bad in the file and in the backup, so the default remains. level must then
    // still come from the newer file, 11, and not from the backup's 10.
    InOwnProcess([] { EXPECT_EQ(Coins(kPlain), -1); });
    EXPECT_EQ(SaveStore::Load("level", 0, kPlain), 11);
    EXPECT_EQ(Bytes("/Plain.bak.damaged"), R"({"wallet": false, "level": 10})");
}

TEST_F(SaveStoreTest, ABadKeyIsRestoredEvenWhenOtherKeysWereSavedBeforeItWasRead) {
    Put("/Plain.bak", R"({"wallet": {"coins": 1}})");
    Put("/Plain", R"({"wallet": "?"})");
    // A save turns the file before it into the backup. Two of them would push the good wallet out
    // of both files if the store did not look after the key that nobody has read yet.
    for (const int level : {1, 2}) SaveStore::Save("level", level, kPlain);
    EXPECT_EQ(Coins(kPlain), 1);
}

TEST_F(SaveStoreTest, AnEncryptedFileCutAnywhereFallsBackToItsBackup) {
    SaveTwice(kSecret);
    const std::string whole = Bytes("/Secret");
    // Cuts of 16 bytes and of a single byte, near the start and at the end: both a file that is
    // plainly too short and one that is nearly whole must be recognised.
    for (const size_t length : {size_t{0}, size_t{16}, size_t{32}, whole.size() - 16, whole.size() - 1}) {
        Put("/Secret", whole.substr(0, length));
        InOwnProcess([&] { EXPECT_EQ(Coins(kSecret), 1) << length; });
    }
}

TEST_F(SaveStoreTest, AWrongPasswordGivesDefaultsAndDestroysNothing) {
    SaveTwice(kSecret);
    const std::string file = Bytes("/Secret");
    const std::string backup = Bytes("/Secret.bak");
    const SaveSettings wrong{kSecret.path, "fedcba9876543210"};
    EXPECT_EQ(Coins(wrong), -1);
    // Two saves, because the second would also replace the backup. What the other password can
    // still read must by then be set aside, byte for byte.
    for (const int coins : {7, 8}) EXPECT_TRUE(SaveStore::Save("wallet", Wallet{coins}, wrong));
    EXPECT_EQ(Bytes("/Secret.damaged"), file);
    EXPECT_EQ(Bytes("/Secret.bak.damaged"), backup);
}

TEST_F(SaveStoreTest, AFailedWriteIsReportedKeepsTheOldFileAndIsMadeUpForAtPause) {
    SaveTwice(kPlain);
    const std::string before = Bytes("/Plain");
    InOwnProcess([&] {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Lowers just the soft limit, to 10 bytes for a file; the hard limit stays, so that the
        // process may raise it again below.
        const rlimit full{10, roomy.rlim_max};
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        SaveStore::Save("wallet", Wallet{3}, kPlain);
        // The write may still be under way after Save returns, so it has to finish before the
        // limit is lifted, or it could succeed.
        SaveStore::Wait();
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_THAT(Problems::All(), testing::ElementsAre(HasSubstr("Cannot write")));
        EXPECT_EQ(Bytes("/Plain"), before);
        // Pausing tries the failed save again, now with room. The 3 that the next load finds comes
        // from this.
        Application::Instance().SetPaused(true);
    });
    EXPECT_EQ(Coins(kPlain), 3);
}

/// Kills a process that saves ever larger numbers at random moments, and hands the last number that it
/// reported saved to `check`, in a new process.
void KillWhileSaving(const std::function<bool(int)>& save, const std::function<void(int)>& check) {
    constexpr int kKills = 150;
    std::atomic<int>& lastSaved = SharedInt();
    // The fixed seed gives the same delays in each run, though the moment a kill lands still
    // depends on the scheduler.
    Random random(1);
    for (int round = 0; round < kKills; ++round) {
        // Leaves out one number. If 5 was reported and the kill came during 6, the next round
        // starts at 7, so a 6 left on the disk cannot pass for a save of that round.
        const int first = lastSaved + 2;
        const pid_t writer = fork();
        if (writer == 0) {
            for (int coins = first;; ++coins) {  // Until it is killed.
                if (!save(coins)) _exit(EXIT_FAILURE);
                if (coins == first) SaveStore::Wait();  // Each round starts from a save on the disk.
                lastSaved = coins;
            }
        }
        // With WNOHANG, waitpid returns 0 while the writer runs. If it ends early the assertion
        // fails, instead of this loop waiting forever for a number.
        ASSERT_GT(writer, 0);
        while (lastSaved < first) ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0);
        usleep(random.Range(0, 1500));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that it cannot touch the files while the check
        // reads them.
        waitpid(writer, nullptr, 0);
        InOwnProcess([&] { check(lastSaved); });
        if (testing::Test::HasFailure()) return;
    }
}

TEST_F(SaveStoreTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewValue) {
    int round = 0;
    const auto file = [&] { return round % 2 ? kSecret : kPlain; };
    KillWhileSaving(
        [&](int coins) {
            SaveStore::Save("wallet", Wallet{coins}, file());
            SaveStore::Wait();
            return true;
        },
        [&](int saved) {
            // A number is reported after its save is on the disk, so saved is the least to expect.
            // A kill between the write and the report leaves saved + 1.
            EXPECT_THAT(Coins(file()), testing::AnyOf(saved, saved + 1));
            EXPECT_FALSE(Files::Exists(mFolder.Path(file().path + ".damaged")));
            ++round;
        });
}

TEST_F(SaveStoreTest, AProcessKilledDuringATransactionLeavesAllOfItOrNone) {
    // In every other round, every other transaction fails to rename its first file into place, so that
    // kills also come while the next one completes the journal that it left. Nothing waits for the writer,
    // so kills come in the middle of its work: the one transaction in its hands may be lost, never split.
    int round = 0;
    KillWhileSaving(
        [&](int coins) {
            if (round % 2 && coins % 2) FileFaults::Arm(mFolder.Path(""), kFirstRename);
            SaveEverywhere(coins);
            return true;
        },
        [&](int saved) {
            const int coins = Coins(kPlain);
            // Here a number is reported before its transaction is surely on the disk, so the last
            // one may be missing: saved - 1. One that was written but not yet reported gives saved
            // + 1.
            EXPECT_THAT(coins, testing::AnyOf(saved - 1, saved, saved + 1));
            EXPECT_EQ(Coins(kSecret), coins);
            EXPECT_EQ(Coins(kThird), coins);
            ++round;
        });
    EXPECT_FALSE(Files::Exists(mFolder.Path("/SaveJournal")));
}

TEST_F(SaveStoreTest, ATransactionKilledAfterAFileCouldNotBeRenamedIsCompletedAtTheNextStart) {
    std::atomic<int>& saved = SharedInt();
    for (const int rename : {kFirstRename, kFirstRename + kStepsPerFile, kFirstRename + 2 * kStepsPerFile}) {
        SCOPED_TRACE(rename);
        InOwnProcess([] { SaveEverywhere(1); });
        // The shared value still holds the step count of the round before, and would end the wait
        // below before the new writer had done anything.
        saved = 0;
        const pid_t writer = fork();
        if (writer == 0) {
            FileFaults::Arm(mFolder.Path(""), rename);
            SaveEverywhere(2);
            SaveStore::Wait();
            // Tells the waiting test that the writer is finished, and how many file steps it took.
            saved = FileFaults::Steps();
            // A process that ended normally could still make up for the failure on its way out.
            // Being killed here leaves the next start just the journal.
            pause();  // Until it is killed.
        }
        ASSERT_GT(writer, 0);
        while (saved == 0) ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Proves that the armed step was reached. Otherwise no rename would have failed, and the 2
        // coins below would show nothing.
        EXPECT_GE(saved, rename);
        InOwnProcess([] {
            for (const SaveSettings& file : {kPlain, kSecret, kThird}) EXPECT_EQ(Coins(file), 2) << file.path;
        });
    }
}

TEST_F(SaveStoreTest, AFullDiskAtAnyStepOfATransactionLeavesAllOfItOrNoneUntilThereIsRoomAgain) {
    enum class Then { Ends, PausesWithRoom, SavesAgain };
    struct Case {
        int failing;  ///< Steps, from the chosen one on.
        Then then;
    };
    constexpr int kFull = FileFaults::kUntilDisarmed;
    const std::string folder = mFolder.Path("");
    std::atomic<int>& steps = SharedInt();
    for (const Case& test : {Case{1, Then::Ends}, Case{1, Then::SavesAgain}, Case{kFull, Then::Ends},
                             Case{kFull, Then::PausesWithRoom}, Case{kFull, Then::SavesAgain}}) {
        const int failing = test.failing;
        const Then then = test.then;
        // No upper bound is written here: the loop ends at the first step number that the
        // transaction no longer reaches, so it keeps covering every step if their number changes.
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << "failing " << failing << " from step " << step << ", then "
                                            << static_cast<int>(then));
            // Brings all three files back to 1 coin, whatever the last round left. Pausing gives
            // unfinished saves another try.
            InOwnProcess([] {
                SaveEverywhere(1);
                Application::Instance().SetPaused(true);
            });
            InOwnProcess([&] {
                EXPECT_EQ(Coins(kPlain) + Coins(kSecret) + Coins(kThird), 3);
                FileFaults::Arm(folder, step, failing);
                SaveEverywhere(2);
                SaveStore::Wait();
                // Taken before the second save, so it counts the steps of the transaction alone.
                steps = FileFaults::Steps();
                if (then == Then::PausesWithRoom) {
                    FileFaults::Disarm();
                    Application::Instance().SetPaused(true);
                }
                if (then == Then::SavesAgain) SaveStore::Save("wallet", Wallet{3}, kPlain);
                EXPECT_LE(Problems::All().size(), 1U);
            });
            // Whether the process itself gets to write again: after Disarm and a pause, or by a
            // later save when a single step failed. Ending at once gives no second try.
            const bool room = then == Then::PausesWithRoom || (then == Then::SavesAgain && failing == 1);
            // A journal that is in place makes the transaction at the next start, even when its folder could
            // not be flushed after it.
            const int expected = room || step > kJournalRename ? 2 : 1;
            // The save of 3 reaches the disk just when there is room for it: with one failing step
            // Plain has 3 and the others 2, while on a disk that stays full the 3 is lost.
            const int plain = then == Then::SavesAgain && room ? 3 : expected;
            // The disk may still be full when the game starts again, and only then have room.
            for (const bool full : {true, false}) {
                InOwnProcess([&] {
                    // With every step failing nothing can be put in place, so the values of a
                    // waiting transaction must be read from the journal itself.
                    if (full) FileFaults::Arm(folder, 1, kFull);
                    EXPECT_EQ(Coins(kSecret), expected) << "full " << full;
                    EXPECT_EQ(Coins(kThird), expected);
                    EXPECT_EQ(Coins(kPlain), plain);
                });
            }
            // Holds after the second start at the latest, which has room to complete the journal
            // and remove it.
            EXPECT_FALSE(Files::Exists(mFolder.Path("/SaveJournal")));
            // Fewer steps than the armed one means that this round ran without a failure, and
            // later ones would just repeat it.
            if (testing::Test::HasFailure() || steps < step) break;
        }
    }
}

TEST_F(SaveStoreTest, EveryLossIsLoggedAsItHappensAndLeavingNamesTheFilesThatWouldBeLost) {
    struct Case {
        int failing;  ///< The step from which the disk stays full.
        bool quits;   ///< Or pauses.
        const char* unsaved;
        int restarted;  ///< The coins in every file after a restart.
    };
    // Once the journal is in place, its files are not lost, only what was saved after it.
    const Case cases[] = {{1, true, "Plain, Secret, Third", 1},
                          {1, false, "Plain, Secret, Third", 1},
                          {kFirstRename, true, "Plain", 2}};
    const std::string folder = mFolder.Path("");
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from step " << test.failing << (test.quits ? ", quits" : ", pauses"));
        InOwnProcess([] { SaveEverywhere(1); });
        InOwnProcess([&] {
            std::vector<std::string> logged;
            Log::SetListener([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
            FileFaults::Arm(folder, test.failing, FileFaults::kUntilDisarmed);
            SaveEverywhere(2);
            SaveStore::Save("wallet", Wallet{3}, kPlain);
            // Both ways of leaving try the unsaved files once more. After a pause the game may go
            // on, so it warns; after quitting there is no later try, so it gives up.
            test.quits ? Application::Instance().onQuit.Emit() : Application::Instance().SetPaused(true);

            // The transaction, the save after it and the leaving each fail on their own.
            const auto failures = std::ranges::count_if(logged, [](const std::string& line) {
                return line.find("Cannot write the save journal") != std::string::npos ||
                       line.find("Cannot complete the saves") != std::string::npos;
            });
            EXPECT_EQ(failures, 3) << testing::PrintToString(logged);
            // The space at the end closes the list: "saves of Plain " does not match a line that
            // goes on with ", Secret, Third".
            const std::string named = fmt::format("saves of {} ", test.unsaved);
            ASSERT_THAT(logged, testing::Contains(HasSubstr(named)));
            EXPECT_THAT(logged.back(), HasSubstr(test.quits ? "Giving up" : "lost if the game is ended"));
            EXPECT_EQ(Problems::All().size(), 2U) << "each text is kept once";
        });
        InOwnProcess([&] {
            for (const SaveSettings& file : {kPlain, kSecret, kThird})
                EXPECT_EQ(Coins(file), test.restarted) << file.path;
        });
    }
}

TEST_F(SaveStoreTest, AnUnreadableJournalIsSetAsideAndItsTransactionCountsAsNeverMade) {
    SaveTwice(kPlain);
    // The first journal is whole JSON whose content is no base64; the second lacks its closing
    // brace.
    for (const char* journal : {R"({"/Plain": "no base64!"})", R"({"/Plain": "e30=")"}) {
        Put("/SaveJournal", journal);
        // 2 and not 1: a bad journal must not cast doubt on the files, which would send the store
        // to their backups.
        InOwnProcess([] { EXPECT_EQ(Coins(kPlain), 2); });
        EXPECT_EQ(Bytes("/SaveJournal.damaged"), journal);
        EXPECT_FALSE(Files::Exists(mFolder.Path("/SaveJournal")));
    }
}

TEST_F(SaveStoreTest, ATransactionEndedByAnExceptionOrGivenUpWritesNothingAndPutsTheFilesBack) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const auto twoOfThree = [] {
        SaveStore::Save("wallet", Wallet{2}, kPlain);
        SaveStore::Save("wallet", Wallet{2}, kSecret);
    };
    const Case cases[] = {
        {"thrown after two files",
         [&] {
             try {
                 // The exception destroys this object while the stack unwinds, and that must drop
                 // the saves where a normal end of scope would make them.
                 const SaveStore::Transaction together;
                 twoOfThree();
                 throw std::runtime_error("a window that cannot be made");
             } catch (const std::runtime_error&) {
             }
         }},
        {"given up after all three",
         [] {
             SaveStore::Transaction together;
             // SaveEverywhere opens a transaction of its own inside this one. Its normal end must
             // not write anything yet, or GiveUp would come too late.
             SaveEverywhere(2);
             together.GiveUp();
         }},
        // The inner one's failure was caught on the way out, and the outer one went on saving.
        {"an inner one thrown",
         [&] {
             // The outer transaction ends normally, yet an inner one that failed spoils the whole:
             // the save before it and the one after it are dropped as well.
             const SaveStore::Transaction outer;
             SaveStore::Save("wallet", Wallet{2}, kThird);
             try {
                 const SaveStore::Transaction inner;
                 twoOfThree();
                 throw std::runtime_error("a grant cut short");
             } catch (const std::runtime_error&) {
             }
             SaveStore::Save("other", 5, kPlain);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        InOwnProcess([] { SaveEverywhere(1); });
        // Compared as bytes, so that even a rewrite with equal values would be noticed.
        const std::string plain = Bytes("/Plain");
        InOwnProcess([&] {
            test.make();
            // Read in the same process, to show that the values held in memory are put back and
            // not just kept from the disk.
            for (const SaveSettings& file : {kPlain, kSecret, kThird}) EXPECT_EQ(Coins(file), 1) << file.path;
            EXPECT_FALSE(SaveStore::KeyExists("other", kPlain));
            EXPECT_EQ(Bytes("/Plain"), plain);
            // A later save of the file writes its own key, and nothing of what was given up.
            SaveStore::Save("border", 2.5f, kPlain);
        });
        EXPECT_FALSE(Files::Exists(mFolder.Path("/SaveJournal")));
        InOwnProcess([] {
            // If a given-up wallet had stayed in memory, the save of border would have carried its
            // 2 coins to the disk.
            for (const SaveSettings& file : {kPlain, kSecret, kThird}) EXPECT_EQ(Coins(file), 1) << file.path;
            EXPECT_EQ(SaveStore::Load("border", 0.0f, kPlain), 2.5f);
        });
    }
}

}  // namespace
}  // namespace engine
