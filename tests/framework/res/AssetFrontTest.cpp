/*
 * Drives the asset helpers through small bundles built for each test, and at the end through the
 * real built content. A test adds its own bundles, calls Start, asks for assets, and calls Settle
 * when the answer comes later. Sprite widths, picture sizes and pointer equality show which source
 * an answer came from and whether it was cached.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/Problems.h"
#include "engine/render/Preparation.h"
#include "engine/render/Rendering.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"
#include "framework/res/AtlasLoader.h"
#include "framework/res/BatchAssetLoader.h"
#include "framework/res/ResPool.h"
#include "framework/res/ScriptableObjectManager.h"
#include "framework/res/ThemeImages.h"
#include "framework/scene/CustomParam.h"
#include "support/BuiltContent.h"
#include "support/TestBundles.h"

namespace Corvane::UI {
namespace {

using testing::ElementsAre;
using TileGame::Pool::ResPool;

/// The width of its sprites tells the atlases apart.
std::string AtlasWith(const std::vector<std::string>& names, float width) {
    AtlasSheet sheet{{Bitmap::Blank(8, 8)}};
    for (const std::string& name : names) sheet.entries.push_back({name, 0, 0, 0, 8, 8, {width, 1.0f}});
    return SpriteAtlas::Encode(sheet);
}

// The sprite "both" is in three atlases with widths 1, 2 and 3, and "late" only in the event atlas
// with width 2. Start is left to the tests, so that they can add more bundles first.
class AssetFront : public testing::Test, protected support::TestBundles {
protected:
    AssetFront() {
        Add("common", Res::ATLAS_COMMON, AtlasWith({"both"}, 1), AssetTypes::kAtlas);
        Add("event", Res::ATLAS_EVENT, AtlasWith({"both", "late"}, 2), AssetTypes::kAtlas);
        Add("wheel", Res::ATLAS_WHEEL, AtlasWith({"both"}, 3), AssetTypes::kAtlas);
    }
};

TEST_F(AssetFront, LoadSpriteSearchesTheGivenAtlasAndThenTheSixInOrder) {
    Start();
    // The extension is dropped before the lookup, and without a given atlas the common one answers
    // first.
    EXPECT_EQ(AssetLoader::LoadSprite("both.png")->size.x, 1);
    EXPECT_EQ(AssetLoader::LoadSprite("both", Res::ATLAS_WHEEL)->size.x, 3);
    // The wheel atlas has no "late", so the search goes on to the event atlas.
    EXPECT_EQ(AssetLoader::LoadSprite("late", Res::ATLAS_WHEEL)->size.x, 2);
    EXPECT_EQ(AssetLoader::LoadSprite("nowhere"), nullptr);
    EXPECT_THAT(Problems::All(), testing::Contains("没有找到名为nowhere的图片..."));
}

TEST_F(AssetFront, ASpriteThatTheLoaderFindsWhilePreparingAheadIsPreparedToo) {
    Start();
    Rendering::Capture();  // For a GL context.
    SpritePtr sprite;
    Preparation::Ahead({[&] { sprite = AssetLoader::LoadSprite("late", Res::ATLAS_WHEEL); }});
    // The load and the upload need several rounds, so both the sprite and Finished are awaited.
    // The limit of 1000 rounds turns a hang into a failed assertion.
    for (int frame = 0; frame < 1000 && (!sprite || !Preparation::Finished()); ++frame) {
        Preparation::Continue();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->texture->IsOnGpu());
}

TEST_F(AssetFront, PreloadingCallsBackOnceWhetherAtlasesAreCachedPendingOrMissing) {
    Start();
    int calls = 0;
    // Caches the common atlas first, so the preload below meets cached and pending atlases
    // together.
    AssetLoader::LoadSprite("both");
    AssetLoader::PreloadSpriteAtlas([&] { ++calls; }, AssetLoader::AtlasSprites());
    EXPECT_EQ(calls, 0);
    Settle();
    EXPECT_EQ(calls, 1);
    AssetLoader::PreloadSpriteAtlas([&] { ++calls; }, {Res::ATLAS_COMMON, Res::ATLAS_EVENT});
    // Both atlases are cached by now, so the callback runs inside the call and needs no Settle.
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetFront, AnAtlasThatATemplateAsksForEndsUpInThePool) {
    Start();
    SceneObject::Create("atlases").AddComponent<AtlasLoader>();
    const SpritePtr sprite = FindSprite("wheel/both");
    ASSERT_NE(sprite, nullptr);
    bool answered = false;
    AtlasLoader::RequestAtlas("atlas_absent", [&](const AtlasPtr&) { answered = true; });
    Settle();
    // Equal pointers show that the pool holds the very atlas that served FindSprite, not a second
    // decoded copy.
    EXPECT_EQ(ResPool::Get<SpriteAtlas>(Res::ATLAS_WHEEL)->GetSprite("both"), sprite);
    // A request for an atlas that does not exist is never answered, not even with null.
    EXPECT_FALSE(answered);
}

TEST_F(AssetFront, ABatchReportsEachPathAndThenCompletes) {
    Start();
    std::vector<std::string> events;
    float progress = 0.0f;
    // The handlers are attached after LoadAsync, so nothing may be reported before the chain is
    // complete. A repeated path is reported once for each time it is listed, and a failed one
    // still counts towards the progress.
    QuonGame::BatchAssetLoader()
        .LoadAsync({"Assets/absent", Res::ATLAS_WHEEL, Res::ATLAS_WHEEL})
        .SetOnProgress([&](float fraction) { progress = fraction; })
        .SetAssetLoadComplete(
            [&](const std::string& path, AssetPtr asset) { events.push_back(asset ? path : "none"); })
        .SetOnComplete([&] { events.emplace_back("done"); });
    Settle();
    EXPECT_THAT(events, ElementsAre("none", Res::ATLAS_WHEEL, Res::ATLAS_WHEEL, "done"));
    EXPECT_EQ(progress, 1.0f);
}

TEST_F(AssetFront, ThemePicturesAreDecodedOnceAndTheDefaultTakesPlaceZero) {
    for (const std::string file : {"0.bytes", "3.bytes"}) {
        Add("bg", "Assets/Game/GameRes/Textures/Bg/" + file, Bitmap::Blank(4, 4).EncodePng());
    }
    Start();
    const SpritePtr third = UIHelper::GetBg(3);
    ASSERT_NE(third, nullptr);
    Settle();
    // With the bundle gone from disk, only a cached picture can still be returned.
    std::filesystem::remove(package / "bg");
    EXPECT_EQ(UIHelper::GetBg(3), third);
    EXPECT_EQ(UIHelper::GetBlurBg(3), nullptr);

    // The bundled picture 0 is 4 pixels wide and this one 2, so the width shows which of them
    // takes place zero.
    CustomParam::Instance()->index0Bg = std::make_shared<TextAsset>(Bitmap::Blank(2, 2).EncodePng());
    EXPECT_EQ(UIHelper::GetIndex0Bg()->texture->Width(), 2);
    EXPECT_EQ(UIHelper::GetBg(0), UIHelper::GetIndex0Bg());
}

TEST_F(AssetFront, TheWindowTableKeepsClassesAndPathsUniqueAndOutlivesItsRequest) {
    UIAssetPathConfig written;
    // The second A replaces path "a" with "a2", C takes "b" away from B, and D is refused for its
    // empty path. That leaves A and C.
    for (const UIPathPair& pair : {UIPathPair{"A", "a"}, {"B", "b"}, {"A", "a2"}, {"C", "b"}, {"D", ""}}) {
        written.AddUIPath(pair);
    }
    Add("configs", Res::UIASSETPATHCONFIG, written.Encode(), written.kAssetType);
    Start();
    const auto table = ScriptableObjectManager::Instance().GetUIPathConfig();
    Settle();
    ASSERT_EQ(table->pathList.size(), 2U);
    EXPECT_EQ(table->GetUIPathByClassName("A"), "a2");
    EXPECT_EQ(table->GetUIPathByClassName("B"), "");
    EXPECT_EQ(table->GetUIPathByClassName("C"), "b");
}

TEST(BuiltContent, EveryAssetOfTheManifestLoads) {
    support::LoadBuiltTables();
    ASSERT_NE(ScriptableObjectManager::Instance().GetUIPathConfig(), nullptr);
    // Stops at the first asset that fails, with its path in the message.
    for (const std::string& path : brevan::Assets::GetAllAssetPaths()) {
        ASSERT_EQ(brevan::Assets::LoadAsset(path)->error, "") << path;
    }
    for (const std::string& path : AssetLoader::AtlasSprites())
        EXPECT_TRUE(AssetLoader::LoadAsset<SpriteAtlas>(path));
    EXPECT_EQ(UIHelper::GetBg(37)->texture->Size(), Vec2(1080, 1920));
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

}  // namespace
}  // namespace Corvane::UI
