/*
 * Writes bundles in memory or to a temporary folder, damages them or makes them lie, and checks
 * that loading gives either the right data or a DataError. BundleWriter makes the honest bundles,
 * while LyingFrame and a hand-built index make those the writer would not. The ReadAhead tests use
 * an asset type that records its decoding thread, which shows whether a load took the asset read
 * in the background or decoded its own. Global promises let a test wait for that decoding or hold
 * it back.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/BackgroundLoad.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Value.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// An empty text, one with a zero byte and a byte that is not UTF-8, and a long one that compresses
// well. The map sorts by name, so long.txt is written last, which the test of damage to one asset
// relies on.
const std::map<std::string, std::string> kTexts = {{"empty.txt", ""},
                                                   {"binary.bytes", std::string("a\0b\xff", 4)},
                                                   {"long.txt", std::string(5000, 'z') + "end"}};

std::string SampleBundle() {
    BundleWriter writer;
    for (const auto& [name, text] : kTexts) writer.Add(name, AssetTypes::kText, text);
    return writer.Bytes();
}

/// A zstd frame whose header claims `claimed` bytes while its one raw block holds `held`.
std::string LyingFrame(uint64_t claimed, std::string_view held) {
    std::string frame = "\x28\xB5\x2F\xFD\xE0";  // Magic; one segment with an eight-byte length, no sum.
    // The claimed length is written lowest byte first, as zstd expects.
    for (int i = 0; i < 8; ++i) frame += static_cast<char>(claimed >> (8 * i));
    // The size starts at bit 3, so five held bytes give 5 * 8 + 1 = 41.
    const uint32_t block = static_cast<uint32_t>(held.size()) << 3 | 1;  // The last block, raw.
    for (int i = 0; i < 3; ++i) frame += static_cast<char>(block >> (8 * i));
    return frame + std::string(held);
}

std::string TextOf(const Bundle& bundle, const std::string& name) {
    // A missing asset and one of another type both end as "(none)", while a DataError passes
    // through to the caller.
    const auto asset = std::dynamic_pointer_cast<TextAsset>(bundle.Load(name));
    return asset ? asset->bytes : "(none)";
}

TEST(Bundle, ReadsAssetsAtAnOffsetAndOutlivesTheReplacementOfItsFile) {
    const support::TempFolder folder;
    // The offset 6 skips "before", and the bytes after the bundle must not disturb it.
    const auto bundle = Bundle::Open(folder.Write("disk", "before" + SampleBundle() + "after"), 6);
    // The same path now holds other content, so the open bundle must go on reading the file it was
    // opened on.
    folder.Write("disk", "something else");

    for (const auto& [name, text] : kTexts) EXPECT_EQ(TextOf(*bundle, name), text);
    EXPECT_EQ(bundle->Load("absent.txt"), nullptr);
}

TEST(Bundle, EveryTruncationFailsToOpen) {
    const support::TempFolder folder;
    const std::string whole = SampleBundle();
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Bundle::Open(folder.Write("cut", whole.substr(0, length))), DataError) << length;
    }
    // With an offset this close to the maximum, adding even a small length would wrap past zero
    // and look like a valid position.
    EXPECT_THROW(Bundle::Open(folder.Write("whole", whole), UINT64_MAX - 4), DataError);
    EXPECT_THROW(Bundle::Open(folder / "missing"), DataError);
    // The path of a folder must fail as DataError too.
    EXPECT_THROW(Bundle::Open(folder.Path()), DataError);
}

TEST(Bundle, NoFlippedBitGivesWrongData) {
    const std::string whole = SampleBundle();
    size_t noticed = 0;
    for (size_t bit = 0; bit < whole.size() * 8; ++bit) {
        std::string damaged = whole;
        // Bit 10, for instance, is bit 2 of byte 1. The remainder is taken before the shift.
        damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
        try {
            const auto bundle = Bundle::FromMemory("damaged", damaged);
            // A bundle that still opens must give every text unchanged. A lost name would show as
            // "(none)" and fail here as well.
            for (const auto& [name, text] : kTexts) ASSERT_EQ(TextOf(*bundle, name), text) << "bit " << bit;
        } catch (const DataError&) {
            ++noticed;
        }
    }
    // There are eight flips for each byte, so this asks for more than seven eighths of them to be
    // noticed.
    EXPECT_GT(noticed, whole.size() * 7);  // A few bits of the compressed form mean nothing.
}

TEST(Bundle, DamageToOneAssetLeavesTheOthersReadable) {
    std::string bytes = SampleBundle();
    // The last byte belongs to long.txt. Opening must still succeed, because an asset's own data
    // is checked only when it is loaded.
    bytes.back() ^= 1;
    const auto bundle = Bundle::FromMemory("sample", bytes);

    EXPECT_EQ(TextOf(*bundle, "binary.bytes"), kTexts.at("binary.bytes"));
    EXPECT_THAT([&] { bundle->Load("long.txt"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("sample: long.txt")));
}

TEST(Bundle, RejectsAWellFormedIndexThatLies) {
    const std::string frame = BundleFormat::Pack("0123456789");
    // Each row breaks one thing: a negative size, a huge size, a text length of 2^40, a length of
    // 9 for ten digits, an unknown type, and missing columns.
    const auto rows = {
        Value::List{"a", "text", -1, 10},
        Value::List{"a", "text", INT64_MAX, 10},
        Value::List{"a", "text", frame.size(), int64_t{1} << 40},
        Value::List{"a", "text", frame.size(), 9},
        Value::List{"a", "no such type", frame.size(), 10},
        Value::List{"a", "text"},
    };
    for (const Value row : rows) {
        Value index;
        index.Push(row);
        const std::string packed = BundleFormat::Pack(index.ToCbor());
        // The length field has four bytes, lowest first. Only the first is filled, so the packed
        // index must stay below 256 bytes.
        const std::string length{static_cast<char>(packed.size()), 0, 0, 0};
        const std::string bytes = fmt::format("{}{}{}{}", BundleFormat::kSignature, length, packed, frame);
        // The lie may be noticed on opening or on loading, and either will do.
        EXPECT_THROW(Bundle::FromMemory("lying", bytes)->Load("a"), DataError) << row.ToJson();
    }
}

TEST(Bundle, AFrameThatClaimsMoreThanItHoldsAllocatesNothingForTheClaim) {
    BundleWriter writer;
    // The honest frame is the control: it shows that hand-made frames are readable, so the failure
    // of the other one comes from its claim of 400 MiB.
    writer.AddPacked("honest.txt", AssetTypes::kText, LyingFrame(5, "fives"));
    writer.AddPacked("huge.txt", AssetTypes::kText, LyingFrame(400 << 20, "tiny"));
    const auto bundle = Bundle::FromMemory("lying", writer.Bytes());
    EXPECT_EQ(TextOf(*bundle, "honest.txt"), "fives");
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)  // Their shadow memory fills any limit.
    // Leaves room for the test's own work, but not for the claim.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    rlimit roomy{};
    getrlimit(RLIMIT_AS, &roomy);
    // The first number in statm is the process's whole address space in pages, to which 100 MiB
    // are added. The hard limit is kept as it was, since an ordinary process could not raise it
    // again afterwards.
    const rlimit tight{pages * sysconf(_SC_PAGESIZE) + (100 << 20), roomy.rlim_max};
    setrlimit(RLIMIT_AS, &tight);
#endif
    // Trying to allocate the claim would fail with std::bad_alloc under the limit, so the message
    // shows that the length was refused first.
    EXPECT_THAT([&] { bundle->Load("huge.txt"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("implausible length")));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    setrlimit(RLIMIT_AS, &roomy);
#endif
}

/// Text whose decoding notes the thread it ran on, and can be held at its start.
struct Traced : TextAsset {
    Traced(std::string bytes, std::thread::id on) : TextAsset(std::move(bytes)), decodedOn(on) {}
    std::thread::id decodedOn;
};
constexpr std::string_view kTraced = "traced";
// A promise can be set only once, so this flag lets just the first decoding set gDecoding.
std::atomic<bool> gNoted;
std::promise<void> gDecoding;  // Kept at the first decoding.
// It is shared because the background thread and the test's own thread may both wait on it.
std::shared_future<void> gMayDecode;

// Registers the traced type anew for each test and drops whatever was read ahead afterwards, so no
// result passes from one test to the next.
class ReadAhead : public testing::Test {
protected:
    ReadAhead() {
        gNoted = false;
        gDecoding = {};
        std::promise<void> open;
        // The gate starts open, and its future stays ready after the promise is gone. A test that
        // wants to hold decoding replaces gMayDecode before it reads ahead.
        open.set_value();
        gMayDecode = open.get_future().share();
        AssetTypes::Register(kTraced, [](const std::string&, std::string payload) -> AssetPtr {
            if (!gNoted.exchange(true)) gDecoding.set_value();
            gMayDecode.wait();
            return std::make_shared<Traced>(std::move(payload), std::this_thread::get_id());
        });
    }
    ~ReadAhead() override { Bundle::ForgetReadAhead(); }

    static std::string TracedBundle(const std::string& text) {
        BundleWriter writer;
        writer.Add("a", kTraced, text);
        return writer.Bytes();
    }

    static std::shared_ptr<Traced> Load(const Bundle& bundle) {
        auto asset = std::dynamic_pointer_cast<Traced>(bundle.Load("a"));
        // Throwing here lets the tests use the result without checking for null.
        if (!asset) throw std::runtime_error("no traced asset");
        return asset;
    }

    support::TempFolder folder;
};

TEST_F(ReadAhead, TheFirstLoadFromTheSameFileTakesWhatWasReadAndLaterOnesReadAnew) {
    const std::string path = folder.Write("ahead", "prefix" + TracedBundle("text"));
    const auto copy = Bundle::Open(folder.Write("copy", "prefix" + TracedBundle("text")), 6);
    // The callback shares ownership of the promise, so it may run late, even after the test has
    // left this scope.
    const auto followed = std::make_shared<std::promise<AssetPtr>>();
    Bundle::ReadAhead({{path, 6, "a", [followed](const AssetPtr& asset) { followed->set_value(asset); }}});
    const auto bundle = Bundle::Open(path, 6);

    const auto here = std::this_thread::get_id();
    // The copy has the same content and offset but is another file, so its load must decode here
    // and leave the prepared asset for the bundle below.
    EXPECT_EQ(Load(*copy)->decodedOn, here);
    const auto first = Load(*bundle);
    EXPECT_EQ(first->bytes, "text");
    EXPECT_NE(first->decodedOn, here);
    EXPECT_EQ(Load(*bundle)->decodedOn, here);
    // The work that follows the reading had the very asset that was taken.
    std::future<AssetPtr> work = followed->get_future();
    ASSERT_EQ(work.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(work.get(), first);
}

TEST_F(ReadAhead, AFileWrittenAgainSinceIsReadAnew) {
    std::promise<void> hold;
    // The gate is closed before reading ahead, because the decoder waits on whatever gMayDecode
    // holds when it runs.
    gMayDecode = hold.get_future().share();
    const std::string path = folder.Write("ahead", TracedBundle("old"));
    Bundle::ReadAhead({{path, 0, "a"}});
    gDecoding.get_future().wait();  // The old file is read, and its asset held in its decoding.
    folder.Write("ahead", TracedBundle("newer"));
    const auto bundle = Bundle::Open(path);
    // This must come before the load, which decodes the new text on this thread and would wait
    // forever at the same gate.
    hold.set_value();

    EXPECT_EQ(Load(*bundle)->bytes, "newer");
}

TEST(BackgroundLoad, DoesNotBlockItsPollerAndPassesFailuresOn) {
    std::promise<void> gate;
    // The loader blocks until the gate opens, so the checks before that cannot pass by luck of
    // timing.
    const BackgroundLoad load([opened = gate.get_future().share()]() -> AssetPtr {
        opened.wait();
        throw DataError("broken");
    });
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(load.Progress(), 0.0f);
    gate.set_value();
    // Get waits for the loader and throws its error again. A failed load still counts as done,
    // with full progress.
    EXPECT_THROW(load.Get(), DataError);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(load.Progress(), 1.0f);
}

}  // namespace
}  // namespace engine
