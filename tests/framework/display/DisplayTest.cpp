/*
 * Builds small scenes, moves time or the screen size, and then reads what callbacks, cameras,
 * captions and saved values have become. Scenes written as YAML go through one helper that
 * registers the components before the template is read. Time passes only through explicit frame
 * calls, so events and averages fall on known moments.
 */
#include <gmock/gmock.h>

#include "app/Registry.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/display/FPS.h"
#include "framework/display/SpineHelper.h"
#include "framework/scene/CustomParam.h"

namespace TileGame::Scripts {
namespace {

using testing::ElementsAre;

SceneObject& Make(const char* yaml) {
    RegisterComponents();
    return ObjectTemplate(Value::FromYaml(yaml, "test")).Instantiate();
}

// The wave is replaced after 0.1 seconds, before its event at 0.5, so the first listener gets
// nothing beyond its start. The old animation still counts as playing until a frame has run.
TEST(SpineHelperTest, OnlyTheLastListenerHearsAndOnlyItsOwnAnimation) {
    auto& helper = *Make(R"(
SpineHelper: {}
children:
  - SkeletonGraphic:
      animations:
        - {name: wave, duration: 1, events: [{time: 0.5, name: Waved}]}
        - {name: tap, duration: 1, events: [{time: 0.5, name: Tapped}]})")
                        .GetComponent<SpineHelper>();
    std::vector<std::string> first, second;
    helper.Play("wave", 1.0f, [&](const std::string& what) { first.push_back(what); });
    Frame::Step(0.1f);
    helper.PlayDelay("tap", 2.0f, 0.0f, [&](const std::string& what) { second.push_back(what); });
    EXPECT_TRUE(helper.IsAnimPlaying("wave"));
    Frame::Run(1.0f);
    EXPECT_THAT(first, ElementsAre("Start"));
    EXPECT_THAT(second, ElementsAre("Start", "Tapped", "Complete"));

    // Without a skeleton below it, the helper reports failure.
    EXPECT_FALSE(Make("SpineHelper: {}").GetComponent<SpineHelper>()->Play("tap"));
}

// A ratio of 900 / 2000 = 0.45 against 1080 / 1920 = 0.5625 widens 9.6 to 12. Two adjusters are
// present, and applying the factor twice would give 15.
TEST(ViewportAdjustTest, TallScreensWidenBothCamerasOnceAndResizingUndoesIt) {
    Application::Instance().SetScreenSize({900, 2000});
    const SceneObject& scene = Make(R"(
children:
  - {layer: 5, Canvas: {}, CanvasScaler: {}, ViewportAdjust: {}}
  - Camera: {exceptLayers: [5]}
  - Camera: {depth: 1, layers: [5]}
  - {layer: 5, Canvas: {}, CanvasScaler: {}, ViewportAdjust: {isLoadingPage: true}})");
    const auto* scaler = scene.GetComponentInChildren<CanvasScaler>();
    Frame::Step(0.1f);
    for (const Camera* camera : Camera::All()) EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.0f);

    Application::Instance().SetScreenSize({1500, 2000});
    for (const Camera* camera : Camera::All()) EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.6f);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
}

TEST(FpsTest, SettlesAndTakesATenthOfASlowFrame) {
    const auto& fps = SceneObject::Create("fps").AddComponent<FPS>();
    Frame::Run(2.0f);
    EXPECT_EQ(fps.Caption(), "   FPS: 60");
    Frame::Step(0.1f);
    // The average is taken over frame times: a tenth of the way from 1/60 to 0.1 seconds is 0.025,
    // which is 40 a second.
    EXPECT_EQ(fps.Caption(), "   FPS: 40");
}

TEST(CustomParamTest, MeasuresTheScreenAndSavesOnlyChangedBorders) {
    Application::Instance().SetScreenSize({1080, 2400});
    // Saved before the first request for the instance, which loads the borders as it is made.
    SaveStore::Save(CustomParam::SAVE_TOP_BORDER_POS_Y_FLAG, 6.5f);
    const Ref<CustomParam> param = CustomParam::Instance();
    EXPECT_FLOAT_EQ(param->screenRatio, 2.2222223f);
    EXPECT_EQ(param->TopBorderPosY(), 6.5f);
    EXPECT_EQ(param->BottomBorderPosY(), 0.0f);

    param->SaveBottomBorderPosY(-7.0f);
    EXPECT_EQ(SaveStore::Load("save.bottom.border.pos.y.flag", 0.0f), -7.0f);
    SaveStore::DeleteKey(CustomParam::SAVE_BOTTOM_BORDER_POS_Y_FLAG);
    // The value equals the one in memory, so nothing is written and the deleted key stays absent.
    // Loading without a key then keeps the -7.
    param->SaveBottomBorderPosY(-7.0f);
    param->LoadBottomBorderPosY();
    EXPECT_FALSE(SaveStore::KeyExists(CustomParam::SAVE_BOTTOM_BORDER_POS_Y_FLAG));
    EXPECT_EQ(param->BottomBorderPosY(), -7.0f);
}

}  // namespace
}  // namespace TileGame::Scripts
