/*
 * Checks fetching over HTTP by running engine frames against a loopback server that records its
 * requests and can be told to misbehave. The fixtures publish bytes in the server's folder, queue
 * them for download and collect the reported results in `outcomes`, while the tests step frames
 * until a result is in. Success is judged from three sides: the outcome, the requests with their
 * ranges, and the files left on disk. A fault has to be set before the request it is meant for is
 * answered, because the server looks it up by file name at that moment.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "assets/Assets.h"
#include "assets/WebRequests.h"
#include "assets/update/ContentServer.h"
#include "assets/update/Downloader.h"
#include "assets/update/FileRequest.h"
#include "assets/update/Utility.h"
#include "assets/update/ota/AssetBundleVersionManager.h"
#include "assets/update/ota/DownloadFileManager.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "support/TestBundles.h"

namespace brevan {
namespace {

using namespace testing;
using support::FilesIn;
using support::RunUntil;
using Fault = support::ContentServer::Fault;

/// A hundred bytes that tell their position and their file.
std::string Content(char seed) {
    std::string bytes;
    // The sum is an int and reaches 97 + 99 = 196 for 'a', so it is cast back to a char. The
    // hundred bytes of one file still differ from each other, which is how a part resumed at the
    // wrong offset shows.
    for (char i = 0; i < 100; ++i) bytes += static_cast<char>(seed + i);
    return bytes;
}

class DownloaderTest : public Test {
protected:
    DownloaderTest() {
        downloader.onFinished = [this] { outcomes.emplace_back("finished"); };
        downloader.onFailed = [this](const std::string& error) { outcomes.push_back(error); };
    }
    // Publishes the bytes and queues them with their own hash and length, so a download fails only
    // through what the test does to the server afterwards.
    void Add(const std::string& name, const std::string& bytes) {
        server.root.Write(name, bytes);
        downloader.AddDownload(server.url + name, name, target / name, Utility::GetCRC32Hash(bytes),
                               std::ssize(bytes));
    }
    // Waits for the next outcome, not an earlier one: the list is cleared first, so a result from
    // a previous run cannot satisfy the wait. Gives "none" when nothing is reported in time.
    std::string Outcome() {
        outcomes.clear();
        return RunUntil([this] { return !outcomes.empty(); }) ? outcomes.back() : "none";
    }

    support::ContentServer server;
    support::TempFolder target;
    Downloader& downloader = SceneObject::Create("Downloader").AddComponent<Downloader>();
    std::vector<std::string> outcomes;
};

TEST_F(DownloaderTest, ACutDownloadResumesAndARestartFetchesOnlyWhatIsMissing) {
    // One at a time makes the order certain: when "d" breaks, "a" to "c" are complete and "e" has
    // not been asked for.
    downloader.maxDownloads = 1;
    for (const char name : std::string("abcde")) Add({name}, Content(name));
    server.SetFault("d", Fault::Dropped);
    downloader.StartDownload();
    EXPECT_NE(Outcome(), "finished");
    // Three whole files of 100 bytes and the 40 that the server sends of "d" before it cuts the
    // connection: 3 * 100 + 40.
    EXPECT_EQ(downloader.GetDownloadSize(), 340);

    server.SetFault("d", Fault::None);
    // Forgetting the first run leaves only what the restart asks for: the rest of "d" from byte
    // 40, and all of "e".
    server.ForgetRequests();
    downloader.Restart();
    EXPECT_EQ(Outcome(), "finished");
    EXPECT_THAT(server.Requests(), ElementsAre("d bytes=40-", "e bytes=0-"));
    EXPECT_EQ(FilesIn(target.Path()), FilesIn(server.root.Path()));
}

TEST_F(DownloaderTest, StartsOverWhenTheRangeIsIgnoredAndRefusesTooLongABody) {
    // A partial file lies beside the target under the hash of the whole content. With 30 of 100
    // bytes present, 70 remain to be fetched.
    target.Write(Utility::GetCRC32Hash(Content('a')), Content('a').substr(0, 30));
    Add("a", Content('a'));
    EXPECT_EQ(downloader.Size(), 70);
    server.SetFault("a", Fault::IgnoresRange);
    downloader.StartDownload();
    EXPECT_EQ(Outcome(), "finished");

    downloader.Clear();
    // The name is the same but the content and hash are new, so the finished file of the first
    // half is no substitute and a request must go out.
    Add("a", Content('b'));
    server.SetFault("a", Fault::TooLong);
    downloader.StartDownload();
    // The server adds the four bytes of "more" to the 100, hence 104. The older "a" must survive
    // the refusal, and no partial file may stay beside it.
    EXPECT_EQ(Outcome(), "下载文件长度异常:104");
    EXPECT_THAT(FilesIn(target.Path()), ElementsAre(Pair("a", Content('a'))));
}

TEST_F(DownloaderTest, RunsThreeAtOnceButNeverTwoOfEqualContent) {
    // Shares its content, and so its hash, with "a". As partial files are named by hash, two such
    // downloads at once would write to the same file.
    Add("twin", Content('a'));
    for (const char name : std::string("abcde")) Add({name}, Content(name));
    Add("empty", "");
    int reports = 0;
    downloader.onUpdate = [&](int64_t, int64_t, float) { ++reports; };
    server.Hold(true);
    downloader.StartDownload();
    Frame::Run(1.2f);
    // The held server has sent no byte yet, so these two reports come from the passing of time and
    // not from arriving data.
    EXPECT_EQ(reports, 2);
    // Waits for three requests and then runs 100 frames more, in which a fourth would show up. "a"
    // has to stand back for "twin", so "c" takes the third place.
    server.CountSimultaneous(3);
    EXPECT_THAT(server.Requests(), UnorderedElementsAre("twin bytes=0-", "b bytes=0-", "c bytes=0-"));

    server.Hold(false);
    EXPECT_EQ(Outcome(), "finished");
    EXPECT_EQ(FilesIn(target.Path()), FilesIn(server.root.Path()));
}

/// The most memory the process has held so far.
int64_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in units of 1024 bytes. It is a peak and never falls, so a
    // difference of two readings shows only growth beyond the earlier peak.
    return int64_t{usage.ru_maxrss} * 1024;
}

/// A server that breaks a ceiling or a rule, met by every way of fetching at once. The limits are lowered so
/// that each row ends within seconds.
class HostileServerTest : public DownloaderTest, public WithParamInterface<Fault> {
protected:
    static constexpr int64_t kCeiling = 64 * 1024;  // Of a text; a file's is twice as high.
    static constexpr int64_t kListedLength = 1024 * 1024;

    HostileServerTest() {
        Settings::Set("downloads.maxTextBytes", kCeiling);
        // Set apart from the text limit, so that an error naming 65536 bytes proves which of the
        // two was applied.
        Settings::Set("downloads.maxFileBytes", 2 * kCeiling);
        Settings::Set("downloads.maxSeconds", 2);
        Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    // The listener writes to `log` through `this`, so it is taken off before the members are
    // destroyed.
    ~HostileServerTest() override { Log::SetListener({}); }

    /// The error of each, once all have ended.
    std::map<std::string, std::string> FetchAll() {
        const std::string url = server.url + "file";
        FileRequest list(url, target / "ver", TextCeiling());
        // Has no value while the routine runs, becomes empty on success and "failed" on failure.
        // The failure callback is given no reason, which is why it is looked up in the log further
        // down.
        std::optional<std::string> text;
        const Subscription routine = Routines::Start(
            Owner::Process(), AssetBundleVersionManager::DownloadText(
                                  url, [&](const std::string&) { text = ""; }, [&] { text = "failed"; }));
        const auto asset = std::make_shared<WebAssetRequest>();
        asset->name = url;
        asset->assetType = AssetType::Of<TextAsset>();
        asset->Load();
        const auto bundle = std::make_shared<WebBundleRequest>();
        bundle->name = url;
        bundle->len = kListedLength;
        bundle->Load();
        // The hash "0a" matches no content here; it serves as the name under which a partial file
        // can be found in the target folder.
        downloader.AddDownload(url, "file", target / "file", "0a", kListedLength);
        downloader.StartDownload();

        EXPECT_TRUE(RunUntil([&] {
            // A single & calls both updates in each frame. With && the bundle would not be driven
            // until the asset had ended.
            const bool assets = !asset->Update() & !bundle->Update();
            return list.Poll() && assets && text && !outcomes.empty();
        }));
        // While the requests still stand, which would remove their files when they go.
        filesLeft = FilesIn(target.Path());
        // Swaps the bare "failed" for the first log line that starts with this address, so the
        // text can be compared by its reason like the other ways.
        if (text == "failed") {
            const auto line = std::find_if(log.begin(), log.end(), [&](const std::string& each) {
                return each.starts_with(url + ": ");
            });
            text = line == log.end() ? "not logged" : *line;
        }
        return {{"list", list.Error()},
                {"text", text.value_or("none")},
                {"asset", asset->error},
                {"web bundle", bundle->error},
                {"bundle", outcomes.empty() ? "none" : outcomes.back()}};
    }

    std::vector<std::string> log;
    std::map<std::string, std::string> filesLeft;
};

TEST_P(HostileServerTest, EveryRequestEndsWithTheReasonAndLeavesNoFileBeyondAResumablePart) {
    // A listed length is the ceiling of the bundles; the others have the setting's. Empty is as `reason`.
    // The slow server is well above the low-speed limit, which is given a window that it cannot reach.
    const struct {
        Fault fault;
        std::string reason, reasonForWebBundle, reasonForBundle;
        bool resumable;
        // The slow server sends 256 bytes every 20 ms, about 25600 in the two seconds allowed.
        // That stays below the 65536 of the text limit, so the time limit is what ends it,
        // provided the low-speed window is longer than those two seconds.
        int lowSpeedSeconds = 1;
    } kRows[] = {
        {Fault::Endless, "longer than 65536 bytes", "longer than 1048576 bytes", "下载文件长度异常:", false},
        {Fault::HugeLength, "longer than 65536 bytes", "longer than 1048576 bytes",
         "下载文件长度异常:1099511627776", false},
        {Fault::Trickle, "too slow", "", "", true},
        {Fault::Slow, "timed out", "", "", true, 30},
        {Fault::RedirectAway, "may not lead to the host localhost", "", "", false},
        {Fault::RedirectLoop, "more than 3 redirects", "", "", false},
    };
    // The result is dereferenced unchecked, so each fault listed for the suite below needs a row
    // in this table.
    const auto& row = *std::find_if(std::begin(kRows), std::end(kRows),
                                    [](const auto& each) { return each.fault == GetParam(); });
    Settings::Set("downloads.lowSpeedSeconds", row.lowSpeedSeconds);
    server.SetFault("file", row.fault);
    // Read before the requests start, to leave out what the process held earlier. Under the
    // sanitizers the comparison is compiled out and nothing else reads it.
    [[maybe_unused]] const int64_t peakBefore = PeakMemory();
    const auto errors = FetchAll();
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)  // Their shadow memory fills any limit.
    // Without ceilings the two requests that keep the body in memory would pass 16 MiB in the time allowed.
    EXPECT_LT(PeakMemory() - peakBefore, 16 * 1024 * 1024);
#endif
    for (const auto& [way, error] : errors) {
        // The literal in the last branch makes the whole expression a temporary string, which the
        // reference keeps alive for the loop body. For Trickle the bundle's own text is empty, so
        // "too slow" is expected of it as of the others.
        const std::string& own = way == "bundle"       ? row.reasonForBundle
                                 : way == "web bundle" ? row.reasonForWebBundle
                                                       : "";
        EXPECT_THAT(error, HasSubstr(own.empty() ? row.reason : own)) << way;
    }
    // The partial bundle is kept only where a cut connection keeps it, and never past its length.
    if (row.resumable) {
        // An ASSERT, because the next line reads the first entry and needs one to be there.
        ASSERT_THAT(filesLeft, ElementsAre(Key("0a")));
        EXPECT_LT(std::ssize(filesLeft.begin()->second), kListedLength);
    } else {
        EXPECT_THAT(filesLeft, IsEmpty());
    }
    // By now the requests made in FetchAll are gone. Equal contents show that their going neither
    // removed the resumable part nor left anything new.
    EXPECT_THAT(FilesIn(target.Path()), ContainerEq(filesLeft));
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileServerTest,
                         Values(Fault::Endless, Fault::HugeLength, Fault::Trickle, Fault::Slow,
                                Fault::RedirectAway, Fault::RedirectLoop));

// A size loses its fraction of a kilobyte, so 1536 bytes read as 1.00KB, but keeps that of a
// megabyte: 7 << 19 is 3670016 bytes, or 3.5 MB. A speed is a float and keeps its half kilobyte.
TEST(DownloaderDisplay, SizesAndSpeeds) {
    EXPECT_EQ(Downloader::GetDisplaySize(512), "512.00B");
    EXPECT_EQ(Downloader::GetDisplaySize(1536), "1.00KB");
    EXPECT_EQ(Downloader::GetDisplaySize(7 << 19), "3.50MB");
    EXPECT_EQ(Downloader::GetDisplaySpeed(1536.0f), "1.50KB/s");
}

// Drives the shared AssetBundleVersionManager with its address, data folder and callbacks pointed
// at this test's own server and temporary folder. `target` is built from `data` and therefore has
// to be declared after it.
class OverTheAirTest : public Test {
protected:
    OverTheAirTest() {
        Application::Instance().persistentDataPath = data.Path();
        Assets::platform = "Android";
        manager.downloadURL = server.url;
        manager.onDownloadCompleted = [this] { outcomes.emplace_back("completed"); };
        manager.onDownloadFail = [this] { outcomes.emplace_back("failed"); };
    }
    void Want(char name) {
        server.root.Write({name}, Content(name));
        // The size is fixed at 100 because Content makes exactly that many bytes.
        manager.DownloadPkg.AddOneAsset({name}, 100);
    }
    // Waits for a total since the start of the test, so a second round asks for 2. Running out of
    // time is not reported here; the caller's check of `outcomes` shows it.
    void AwaitOutcomes(size_t count) {
        RunUntil([&] { return outcomes.size() >= count; });
    }

    support::ContentServer server;
    support::TempFolder data;
    const std::string target = data / "AssetBundles/Android";
    AssetBundleVersionManager& manager = AssetBundleVersionManager::Instance();
    std::vector<std::string> outcomes;
};

TEST_F(OverTheAirTest, RunsSixAtOnceWithRisingProgress) {
    for (const char name : std::string("abcdefghi")) Want(name);
    std::vector<float> progress;
    manager.onDownloadProgress = [&](float value) { progress.push_back(value); };
    server.Hold(true);
    manager.DownLoad();
    // Nine files are wanted and none is answered, so the requests stop at the limit; the other
    // three follow once the server is released.
    EXPECT_EQ(server.CountSimultaneous(6), 6u);
    server.Hold(false);
    AwaitOutcomes(1);
    EXPECT_THAT(outcomes, ElementsAre("completed"));
    EXPECT_EQ(FilesIn(target), FilesIn(server.root.Path()));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(OverTheAirTest, ThreeFailuresHaltItWithTheOldFileIntactUntilARetry) {
    Want('a');
    data.Write("AssetBundles/Android/a", "old");
    server.SetFault("a", Fault::Dropped);
    manager.DownLoad();
    AwaitOutcomes(1);
    // The file is asked for three times before the failure is reported. No partial data may show
    // in the target folder, where the old file stays until a complete one replaces it.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_THAT(FilesIn(target), ElementsAre(Pair("a", "old")));

    server.SetFault("a", Fault::None);
    manager.RetryDownloadWhenFailed();
    AwaitOutcomes(2);
    EXPECT_THAT(outcomes, ElementsAre("failed", "completed"));
    EXPECT_THAT(FilesIn(target), ElementsAre(Pair("a", Content('a'))));
}

TEST_F(OverTheAirTest, AnEmptyListCompletesAndAnUnsafeOneFailsAtOnce) {
    manager.DownLoad();
    Want('a');
    // From AssetBundles/Android this name climbs to "a" directly in the data folder, where the
    // last check would find it.
    manager.DownloadPkg.AddOneAsset("../../a", 100);
    manager.DownLoad();
    // No frame is run by the test before this check, so both results must be reported within the
    // calls. The valid "a" of the second list is not fetched either.
    EXPECT_THAT(outcomes, ElementsAre("completed", "failed"));
    Frame::Run(0.5f);
    EXPECT_THAT(FilesIn(data.Path()), IsEmpty());
}

TEST_F(OverTheAirTest, ListsComeFromTheUpdateFolderOrThePackageOrDefault) {
    Assets::basePath = server.url;
    Assets::updatePath = data / "";
    server.root.Write("inpackageversion.json",
                      R"([{"bundleName": "base", "hashValue": "1", "assets": ["p"]}])");
    data.Write("otaversion.json",
               R"([{"bundleName": "one", "assets": ["x", "y"]}, {"bundleName": "two", "assets": ["y"]}])");
    const auto init = [&] {
        const Subscription routine = Routines::Start(Owner::Process(), manager.Init());
        RunUntil([&] { return !routine.Active(); });
    };
    init();
    EXPECT_EQ(manager.localVersion, "1");
    EXPECT_TRUE(manager.bundleFamiliesInPackage.at(0).Contains("p"));
    // "y" is listed in both bundles, and the later entry wins.
    EXPECT_THAT(manager.RetrieveAsset2BundleList(), ElementsAre(Pair("x", "one"), Pair("y", "two")));

    data.Write("versions.txt", "12");
    // Cut off in the middle, so it cannot be parsed. The second Init must end with an empty list
    // and not keep the bundles "one" and "two" from the first.
    data.Write("otaversion.json", "[{");
    init();
    EXPECT_EQ(manager.localVersion, "12");
    EXPECT_THAT(manager.bundleFamiliesOta, IsEmpty());
}

TEST_F(OverTheAirTest, ACachedWebBundleIsFetchedOnceForEachHash) {
    BundleWriter writer;
    writer.Add("a.txt", AssetTypes::kText, "A");
    server.root.Write("web", support::BundleFile(writer));
    // The repeated hash 1 must be served from the cache and the new hash 2 must not: three loads,
    // two requests. Each load still has to yield a bundle.
    for (const uint64_t hash : {1, 1, 2}) {
        const auto request = std::make_shared<WebBundleRequest>();
        request->name = server.url + "web";
        request->cache = true;
        request->hash = {0, hash};
        request->Load();
        RunUntil([&] { return !request->Update(); });
        EXPECT_NE(request->AssetBundle(), nullptr);
    }
    EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace brevan
