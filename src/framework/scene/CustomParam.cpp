/*
 * Holds scene-wide parameters that are bound from data, along with the screen's shape and two
 * saved border positions. `Awake` measures the screen, follows its changes and loads the saved
 * positions; the save methods then write to the store only when a position differs from the one in
 * memory.
 */
#include "framework/scene/CustomParam.h"

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"
#include "engine/store/SaveStore.h"
#include "services/device/NativeManager.h"

namespace TileGame::Scripts {
namespace {

constexpr int kFrameRate = 60;

void SaveIfChanged(const char* key, float& border, float y) {
    // Compares with the value in memory, so repeated calls with the same position cost no write.
    // With 120 held, saving 120 does nothing, while 121 updates both the member and the store.
    if (border == y) return;
    border = y;
    SaveStore::Save(key, y);
}

void BindBytes(Fields& fields, std::string_view name, std::shared_ptr<TextAsset>& asset) {
    Value path;
    fields(name, path);
    // Without a path the asset stays as it was. A path that leads to no file is an error instead,
    // reported on the value that named it.
    if (path.IsNull()) return;
    asset = AssetSource::Load<TextAsset>(path.AsString());
    if (!asset) path.Fail("there is no file \"" + path.AsString() + "\"");
}

}  // namespace

void CustomParam::Bind(Fields& fields) {
    fields(FIELD(windowFadeToParam));
    fields(FIELD(windowZoomInParam));
    fields(FIELD(rewardComeoutAnimParam));
    fields(FIELD(tileCollisionAnimParam));
    fields(FIELD(tileDropAnimPram));
    fields(FIELD(tileShakeAnimParam));
    fields(FIELD(tileClickAnimParam));
    fields(FIELD(tileBombUpAnimParam));
    fields(FIELD(guideHandSpine));
    fields(FIELD(handSpine));
    BindBytes(fields, FIELD(index0Bg));
}

void CustomParam::Awake() {
    Application::Instance().targetFrameRate = kFrameRate;
    // Measured once by hand, since the subscription below only answers later changes.
    MeasureScreen();
    Application::Instance().onScreenResized.Subscribe(*this, [this] { MeasureScreen(); });
    object().KeepAcrossScenes();
    LoadBottomBorderPosY();
    LoadTopBorderPosY();
}

void CustomParam::MeasureScreen() {
    const Vec2 screen = Application::Instance().ScreenSize();
    // Height over width, so 1080 x 2400 gives about 2.22 and a landscape screen less than 1.
    screenRatio = screen.y / screen.x;
    isNotchScreen = NativeManager::Instance().IsNotchScreen();
    isPillScreen = NativeManager::Instance().IsPillScreen();
}

void CustomParam::SaveBottomBorderPosY(float bottomY) {
    SaveIfChanged(SAVE_BOTTOM_BORDER_POS_Y_FLAG, mBottomBorderPosY, bottomY);
}

void CustomParam::SaveTopBorderPosY(float topY) {
    SaveIfChanged(SAVE_TOP_BORDER_POS_Y_FLAG, mTopBorderPosY, topY);
}

void CustomParam::LoadBottomBorderPosY() {
    SaveStore::LoadInto(SAVE_BOTTOM_BORDER_POS_Y_FLAG, mBottomBorderPosY);
}

void CustomParam::LoadTopBorderPosY() {
    SaveStore::LoadInto(SAVE_TOP_BORDER_POS_Y_FLAG, mTopBorderPosY);
}

}  // namespace TileGame::Scripts
