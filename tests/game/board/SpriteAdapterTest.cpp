/*
 * Checks how wide one picture is drawn in each fill mode when the screen changes shape: four
 * renderers share an adapter, and a frame is run after each new size so that the adapter can refit
 * them before their bounds are read.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/res/ThemeImages.h"
#include "game/board/SpriteAdapter.h"
#include "support/BuiltContent.h"

namespace TileGame::Scripts {
namespace {

TEST(SpriteAdapter, EachModeFollowsTheViewport) {
    using enum SpriteAdapter::FillMode;
    support::LoadBuiltBundles();
    SceneObject::Create("camera").AddComponent<Camera>();
    SpriteAdapter& adapter = *SpriteAdapter::Instance();
    adapter.updateType = SpriteAdapter::UpdateType::UpdateOnViewportChanged;
    for (const auto mode : {ShowAll, ExpandFull, MatchHeight, MatchWidth}) {
        auto& portrait = SceneObject::Create("picture").AddComponent<SpriteRenderer>();
        portrait.sprite = UI::UIHelper::GetBlurBg(1);
        adapter.adaptSpriteInfos.push_back({&portrait, mode});
    }
    const auto widthsOn = [&](Vec2 screen) {
        Application::Instance().SetScreenSize(screen);
        Frame::Run(0.0f);
        std::vector<float> widths;
        for (const auto& info : adapter.adaptSpriteInfos)
            widths.push_back(info.spriteRenderer->Bounds().Width());
        return widths;
    };
    // The view is 19.2 units high and the picture 10.8 wide at that height. Fitting the width
    // gives 19.2 on a square screen and 9.6 on the tall one; ShowAll takes the smaller of the two
    // fits, ExpandFull the larger.
    EXPECT_THAT(widthsOn({800, 800}),
                testing::Pointwise(testing::FloatNear(0.01f), {10.8f, 19.2f, 10.8f, 19.2f}));
    EXPECT_THAT(widthsOn({400, 800}),
                testing::Pointwise(testing::FloatNear(0.01f), {9.6f, 10.8f, 10.8f, 9.6f}));
}

}  // namespace
}  // namespace TileGame::Scripts
