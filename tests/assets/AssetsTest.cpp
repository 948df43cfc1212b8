/*
 * Runs the asset loader through loading, sharing, failing and unloading, using small bundles
 * written by the fixture. A test first adds assets or alters the manifest, then calls Start, makes
 * its requests and moves time on with Step or Settle. Callbacks and unloading happen in those
 * updates, not inside the calls, so many checks are placed just before and just after a Step.
 * Requests are counted by use, and some tests set refCount to 0 to drop all uses at once.
 */
#include <gmock/gmock.h>

#include "assets/Assets.h"
#include "assets/SceneAssetRequest.h"
#include "assets/WebRequests.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "support/TestBundles.h"

namespace brevan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

void Step() {
    Frame::Step(Frame::kFixedStep);
}

std::string TextOf(const AssetRequestPtr& request) {
    // A failed load yields its error text, so a comparison that fails also shows the reason.
    return request->asset ? request->As<TextAsset>()->bytes : "error: " + request->error;
}

/// "main" holds a and b and needs "shared", which holds c.
class AssetsTest : public testing::Test, protected support::TestBundles {
protected:
    AssetsTest() {
        Add("main.tovra3d", "Assets/One/a.txt", "A");
        Add("main.tovra3d", "Assets/One/b.txt", "B");
        Add("shared.tovra3d", "Assets/Two/c.txt", "C");
        // Dependencies are positions in the manifest's bundle list: main is 0 and shared is 1.
        manifest.bundles[0].deps = {1};
        Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    // The listener captures this fixture, so it has to go before `log` is destroyed.
    ~AssetsTest() override { Log::SetListener({}); }

    /// The bundle's request, without holding it.
    static BundleRequestPtr Peek(const std::string& name) {
        BundleRequestPtr request = Assets::LoadBundleAsync(name);
        // Gives back the use that the call above took, so looking at a bundle leaves its count
        // unchanged.
        request->Release();
        return request;
    }

    std::vector<std::string> log;
};

TEST_F(AssetsTest, RequestsAreSharedCountedAndUnloadedWithTheirBundles) {
    Start();
    const auto a = Assets::LoadAsset("Assets/One/a.txt");
    const auto b = Assets::LoadAsset("Assets/One/b.txt");
    EXPECT_EQ(Assets::LoadAssetAsync("Assets/One/a.txt"), a);
    EXPECT_EQ(TextOf(a) + TextOf(b), "AB");
    const auto main = Peek("main.tovra3d");
    const auto shared = Peek("shared.tovra3d");
    // a was requested twice. Each bundle counts one use for a and one for b; the repeated request
    // for a adds none.
    EXPECT_THAT((std::vector{a->refCount, main->refCount, shared->refCount}), ElementsAre(2, 2, 2));

    // One release more than a's count of 2. The surplus must not cost b its bundle, which is
    // checked below.
    for (int i = 0; i < 3; ++i) a->Release();
    Step();
    EXPECT_EQ(a->asset, nullptr);
    EXPECT_NE(main->AssetBundle(), nullptr);

    Scope holder;
    // The scope now keeps b alive, so releasing the original use has no effect until the scope is
    // reset.
    b->Require(holder);
    b->Release();
    Step();
    EXPECT_EQ(TextOf(b), "B");
    holder.Reset();
    Step();
    EXPECT_EQ(main->State(), LoadState::Unload);
    EXPECT_EQ(shared->State(), LoadState::Unload);
    // Unloading is not final: a new request opens the bundles again.
    EXPECT_EQ(TextOf(Assets::LoadAsset("Assets/One/a.txt")), "A");
}

// Two callbacks on one shared request must both run, and neither inside the call that added it.
// The third is added after the asset is loaded and still has to wait for the next update.
TEST_F(AssetsTest, EachCallbackRunsOnceInALaterUpdate) {
    Start();
    std::vector<std::string> seen;
    const auto load = [&] {
        Assets::LoadAssetAsync("Assets/One/a.txt")->completed.emplace_back([&](AssetRequest& request) {
            seen.push_back(request.As<TextAsset>()->bytes);
        });
    };
    load();
    load();
    EXPECT_TRUE(seen.empty());
    Settle();
    EXPECT_THAT(seen, ElementsAre("A", "A"));

    load();
    EXPECT_EQ(seen.size(), 2U);
    Step();
    EXPECT_EQ(seen.size(), 3U);
}

// Covers eight cases: two bundle limits, each with the request 0 to 3 updates old when the
// blocking loads arrive. The pending callback must run exactly once in each.
TEST_F(AssetsTest, ABlockingLoadFinishesAPendingRequestAtAnyStage) {
    Start();
    for (const int limit : {0, 1}) {
        Assets::MAX_BUNDLES_PERFRAME = limit;
        for (int frames = 0; frames < 4; ++frames) {
            int calls = 0;
            const auto pending = Assets::LoadAssetAsync("Assets/One/a.txt");
            pending->completed.emplace_back([&](AssetRequest&) { ++calls; });
            for (int i = 0; i < frames; ++i) Step();

            // Another asset of a pending bundle, then the pending asset itself.
            const auto neighbour = Assets::LoadAsset("Assets/Two/c.txt");
            EXPECT_EQ(TextOf(neighbour), "C") << frames;
            EXPECT_EQ(TextOf(Assets::LoadAsset("Assets/One/a.txt")), "A") << frames;
            // Drops every use, the one from the second load of a included, so that the next round
            // starts with nothing loaded.
            pending->refCount = neighbour->refCount = 0;
            Settle();
            EXPECT_EQ(calls, 1);
        }
    }
}

// The first callback gives up all uses and then adds a second one. The request must keep its asset
// for one more update, until the second has run: calls becomes 1 with the asset present and would
// be 100 without it. Only then is the asset let go.
TEST_F(AssetsTest, ACallbackAddedByACallbackRunsAtTheNextUpdate) {
    Start();
    int calls = 0;
    const auto request = Assets::LoadAsset("Assets/One/a.txt");
    Assets::LoadAsset("Assets/One/a.txt")->completed.emplace_back([&](AssetRequest& done) {
        done.refCount = 0;
        done.completed.emplace_back([&](AssetRequest& again) { calls += again.asset ? 1 : 100; });
    });
    Step();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->asset, nullptr);
}

TEST_F(AssetsTest, AThrowingCallbackDropsOnlyTheRestOfItsOwnList) {
    Start();
    std::string calls;
    const auto a = Assets::LoadAssetAsync("Assets/One/a.txt");
    // The text is appended before the exception is built, so "thrown " shows up both in `calls`
    // and as the reported problem.
    a->completed.emplace_back([&](AssetRequest&) { throw std::runtime_error(calls += "thrown "); });
    a->completed.emplace_back([&](AssetRequest&) { calls += "dropped "; });
    Assets::LoadAssetAsync("Assets/One/b.txt")->completed.emplace_back([&](AssetRequest&) {
        calls += "other";
    });
    Settle();
    EXPECT_EQ(calls, "thrown other");
    // The exception concerns the callback list only; the loaded asset stays usable.
    EXPECT_EQ(TextOf(a), "A");
    EXPECT_THAT(Problems::All(), ElementsAre("thrown "));
}

// Goes through the failures one by one: an empty path, a path outside the manifest, a wrong type,
// a broken dependency and a bundle that does not exist. Only the empty path gives no request at
// all; the others give one that carries an error.
TEST_F(AssetsTest, FailedLoadsCompleteWithTheirErrors) {
    Add("typed.tovra3d", "Assets/d.txt", "D");
    Start();
    package.Write("shared.tovra3d", "no bundle");

    EXPECT_EQ(Assets::LoadAsset(""), nullptr);
    EXPECT_EQ(Assets::LoadAsset("Assets/x.txt")->error, "error! file not exist:Assets/x.txt");
    EXPECT_THAT(log, Contains(HasSubstr("资源没有收集打包Assets/x.txt")));
    // The file is there but holds text, so asking for a template finds no matching asset.
    EXPECT_EQ(Assets::LoadAsset("Assets/d.txt", AssetType::Of<ObjectTemplate>())->error, "asset == null");

    std::string reported;
    Assets::LoadAssetAsync("Assets/One/a.txt")->completed.emplace_back([&](auto& done) {
        reported = done.error;
    });
    Settle();
    // The bundle of a itself is intact; the error names the dependency that could not be opened.
    EXPECT_EQ(reported, "unable to load assetBundle:" + package / "shared.tovra3d");
    EXPECT_EQ(Assets::LoadAsset("Assets/Two/c.txt")->error, "asset == null");
    EXPECT_EQ(Assets::LoadBundle("absent")->error, package / "absent LoadFromFile failed.");
}

// Each stage gets one step further: no file, then a bundle without a manifest, then a complete
// package. After success the manifest's own bundle is released, since its content has already been
// read.
TEST_F(AssetsTest, TheManifestIsReadAndLetGoOrSaysWhatIsWrong) {
    EXPECT_EQ(Initialize()->error, "assetBundle == null");
    package.Write(ManifestRequest::kBundleName, support::BundleFile({}));
    EXPECT_EQ(Initialize()->error, "manifest == null");

    Write();
    const auto request = Initialize();
    EXPECT_EQ(request->error, "");
    EXPECT_EQ(request->State(), LoadState::Unload);
    // Peek gets a fresh request that has not finished, which shows that the loaded one is no
    // longer kept.
    EXPECT_FALSE(Peek(ManifestRequest::kBundleName)->IsDone()) << "the old request should be gone";
    EXPECT_EQ(Assets::GetAllAssetPaths().size(), 3U);
}

TEST_F(AssetsTest, FaultyManifestEntriesAreLoggedAndSkipped) {
    // Of these positions only 1 exists, so shared remains the single dependency.
    manifest.bundles[0].deps = {7, 1, -1};
    manifest.assets[0].dir = 99;
    manifest.assets[1].bundle = -1;
    manifest.activeVariants = {"main", "tiles.hd", "tiles.sd"};
    Start();

    EXPECT_THAT(Assets::GetAllAssetPaths(), ElementsAre("Assets/Two/c.txt"));
    EXPECT_THAT(Assets::GetAllDependencies("main.tovra3d"), ElementsAre("shared.tovra3d"));
    // Two bad dependencies, one bad directory and one bad bundle make four lines, which leaves one
    // for the variant list.
    EXPECT_EQ(log.size(), 5U);
    EXPECT_THAT(log, Contains("Assets/One/b.txt bundle -1 not exist."));
    EXPECT_EQ(Assets::RemapVariantName("main.tovra3d"), "main.tovra3d");
    // Two variants of "tiles" are active, and the one listed first wins.
    EXPECT_EQ(Assets::RemapVariantName("tiles.tovra3d"), "tiles.hd");
}

TEST_F(AssetsTest, AnUpdatedBundleServesNewRequestsWhileTheOldOneIsHeld) {
    Start();
    // Lets the short name "a.txt" stand for "Assets/One/a.txt"; both names lead to the same
    // request further down.
    Assets::AddSearchPath("Assets/One");
    const auto old = Assets::LoadAsset("a.txt");
    BundleWriter update;
    // The update holds b but not a, so a can only come from the old bundle, which the first
    // request keeps open.
    update.Add("b.txt", AssetTypes::kText, "new B");
    updates.Write("main.tovra3d", support::BundleFile(update));

    EXPECT_EQ(TextOf(Assets::LoadAsset("b.txt")), "new B");
    Settle();
    EXPECT_EQ(Assets::LoadAsset("Assets/One/a.txt"), old);
    EXPECT_EQ(TextOf(old), "A");
}

TEST_F(AssetsTest, TheLimitOpensBundlesOneAfterAnother) {
    Start();
    Assets::MAX_BUNDLES_PERFRAME = 1;
    const auto request = Assets::LoadAssetAsync("Assets/One/a.txt");
    Step();
    EXPECT_EQ(Peek("shared.tovra3d")->State(), LoadState::Init);
    // Opening bundles counts for 0.3 of the progress. One of the two is open, so the value is 0.3
    // * 1/2 = 0.15.
    EXPECT_FLOAT_EQ(request->Progress(), 0.15f);
    Settle();
    EXPECT_EQ(TextOf(request), "A");
}

TEST_F(AssetsTest, OpeningTheBundlesIsTheFirstThirdOfALoadAndReadingTheAssetTheRest) {
    Start();
    const auto asset = Assets::LoadAssetAsync("Assets/One/a.txt");
    const auto bundle = Peek("main.tovra3d");
    std::vector<float> assetProgress;
    std::vector<float> bundleProgress;
    for (int frame = 0; frame < 4; ++frame) {
        // Sampled before the Step, so the first entry shows the request as it was just made.
        assetProgress.push_back(asset->Progress());
        bundleProgress.push_back(bundle->Progress());
        Step();
    }
    // The loads in the background finish at once here, and are taken up at the next update.
    EXPECT_THAT(assetProgress, testing::Pointwise(testing::FloatEq(), {0.3f, 0.3f, 1.0f, 1.0f}));
    EXPECT_THAT(bundleProgress, testing::Each(1.0f));
    EXPECT_EQ(bundle->State(), LoadState::Loaded);
}

TEST_F(AssetsTest, ScenesReplaceOrJoinTheWorld) {
    const auto sceneOf = [](const std::string& name) {
        return Value::FromYaml("children: [{name: " + name + "}]", name).ToCbor();
    };
    for (const std::string name : {"first", "second", "extra"}) {
        Add("scenes.tovra3d", "Assets/" + name + ".scene", sceneOf(name), AssetTypes::kTemplate);
    }
    BundleWriter unlisted;
    // This bundle is written straight into the package and stays out of the manifest, unlike the
    // three scenes above.
    unlisted.Add("menu.scene", AssetTypes::kTemplate, sceneOf("menu"));
    package.Write("builtin.tovra3d", support::BundleFile(unlisted));
    Start();
    const auto roots = [] {
        Settle();
        std::string names;
        // The loader's work is settled before the names are read, and each name is followed by a
        // space.
        for (const Transform* root : Scene::Instance().Roots()) names += root->object().name + " ";
        return names;
    };

    Assets::LoadSceneAsync("Assets/first.scene", false);
    // Both loads are queued before anything settles. The replacing one must take effect first, or
    // it would remove the scene that joins.
    const auto extra = Assets::LoadSceneAsync("Assets/extra.scene", true);
    EXPECT_EQ(roots(), "Assets first extra ");
    Assets::UnloadScene(*extra);
    EXPECT_EQ(roots(), "Assets first ");
    Assets::LoadSceneAsync("Assets/second.scene", false);
    // Only the previous scene's roots are replaced; the "Assets" root survives each change.
    EXPECT_EQ(roots(), "Assets second ");

    // The package's own scenes need no bundle to be opened first.
    const auto builtin = Assets::LoadSceneAsync("Assets/Builtin/menu.scene", true);
    EXPECT_EQ(builtin->State(), LoadState::LoadAsset);
    EXPECT_EQ(roots(), "Assets second menu ");
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
    Assets::UnloadScene(*builtin);

    const auto absent = Assets::LoadSceneAsync("Assets/absent.scene", false);
    // A scene that cannot be loaded leaves the current one in place, although it was asked to
    // replace it.
    EXPECT_EQ(roots(), "Assets second ");
    EXPECT_NE(absent->error, "");
}

TEST_F(AssetsTest, AssetsAndBundlesCanComeFromUrls) {
    // With a URL as the base path, listed bundles are fetched as web requests instead of being
    // opened as files.
    Assets::basePath = "file://" + package / "";
    Start();
    const auto bundled = Assets::LoadAssetAsync("Assets/One/a.txt");
    const auto loose =
        Assets::LoadAssetAsync("file://" + package.Write("note", "hello"), AssetType::Of<TextAsset>());
    const auto absent = Assets::LoadAssetAsync("file://" + package / "absent");
    Settle();
    EXPECT_EQ(TextOf(bundled), "A");
    // An address given in full skips the manifest and returns a web request; the reference cast
    // throws if it is another type.
    EXPECT_EQ(dynamic_cast<WebAssetRequest&>(*loose).text, "hello");
    EXPECT_NE(absent->error, "");
}

TEST_F(AssetsTest, ABundleFromAUrlMayNotPassTheLengthTheManifestLists) {
    // Entry 1 is shared, the bundle that holds c. Its real file is longer than 10 bytes, so the
    // fetch must fail, and the reason must reach the asset's request.
    manifest.bundles[1].len = 10;
    Assets::basePath = "file://" + package / "";
    Start();
    const auto listed = Assets::LoadAssetAsync("Assets/Two/c.txt");
    Settle();
    EXPECT_THAT(TextOf(listed), HasSubstr("longer than 10 bytes"));
}

}  // namespace
}  // namespace brevan
