/*
 * Sets up a game with a fixed clock and its own data folder, in which a test can lay out exactly
 * the tiles it wants. Lay turns them into a saved game and has Deal start from it; taps then go
 * through screen positions, and Wait runs the frames in which they take effect. Listener fills
 * mHeard for Heard to count, and the destructor checks for problems before it quits the driver.
 */
#include "scenarios/support/BoardFixture.h"

#include "drive/Hand.h"
#include "engine/core/Frame.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/Camera.h"
#include "framework/core/GameFacade.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/ui/UIManager.h"
#include "game/board/BoardBuilder.h"
#include "game/board/TileGameView.h"
#include "game/snapshot/SaveManager.h"
#include "player/UserProxy.h"

namespace scenario {
namespace {

class Listener final : public Mediator {
public:
    explicit Listener(std::vector<std::string>& heard) : Mediator("BoardListener") {
        On<std::string>(NotiName::PLAY_SOUND, [&heard](const std::string& path) { heard.push_back(path); });
        for (const char* name : {NotiName::ENABLE_HINT_BTN, NotiName::SHUFFLE_LOADING_MOVE_OUT}) {
            On(name, Action([&heard, name] { heard.emplace_back(name); }));
        }
    }
};

}  // namespace

BoardFixture::BoardFixture()
    : driver({.device = {.dataDir = folder.Path(), .language = "en"}, .now = "2026-03-04T12:00:00"}) {
    game.ClearGameZone();
    Player().SetCurLevel(kPlainLevel);
    Player().SetHasPurchasedRemoveAds(true);
    Player().SetAutoShuffleOpened(false);
    GameFacade::Instance().RegisterMediator(std::make_shared<Listener>(mHeard));
}

BoardFixture::~BoardFixture() {
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
    driver.Quit();
}

Tiles BoardFixture::Apart(std::initializer_list<int> kinds, float y) {
    Tiles tiles;
    // The size before the push gives the place, so three kinds stand at x = 0, 1.5 and 3.
    for (int kind : kinds) tiles.push_back({0, 1.5f * static_cast<float>(tiles.size()), y, kind});
    return tiles;
}

SavedLayers BoardFixture::AsSaved(const Tiles& tiles) {
    Level layout;
    TileKinds kinds;
    // Goes layer by layer, so that kinds come in the same order as the stones. The loop ends only
    // when every tile is taken up, so no layer may be negative.
    for (int layer = 0; kinds.size() < tiles.size(); ++layer) {
        LayerItem& stones = layout.layers.emplace_back();
        for (const support::BoardTile& tile : tiles) {
            if (tile.layer != layer) continue;
            stones.stones.push_back({std::to_string(tile.x), std::to_string(-tile.y)});
            kinds.push_back(static_cast<TileKind>(tile.kind));
        }
    }
    return BoardBuilder::PlanBoard(layout, kinds);
}

void BoardFixture::Lay(const Tiles& tiles, int level) {
    SaveManager::Instance().SaveGameState({{.tileLayerDatas = AsSaved(tiles)}, level});
    Deal(level);
    SaveManager::Instance().ClearGame(true);
}

void BoardFixture::Deal(int level) {
    Player().SetCurLevel(level);
    game.StartGame(true);
    Wait(kEntrySeconds);
    // Forgets the sounds of the entry, so that Heard counts from the standing board on.
    mHeard.clear();
}

Tile& BoardFixture::At(float x, float y, int layer) const {
    for (Tile* tile : game.GetAllTiles()) {
        // An exact comparison, so ask with the very numbers that were laid. Multiples of 1.5, as
        // Apart uses, are exact in a float.
        if (tile->X() == x && tile->Y() == y && tile->LayerIndex() == layer) return *tile;
    }
    throw std::runtime_error("no such tile is in play");
}

Vec2 BoardFixture::OnScreen(const Tile& tile) {
    return Camera::Main()->WorldToScreenPoint(tile.transform().Position());
}

void BoardFixture::Tap(const Tile& tile) {
    drive::Hand::Tap(OnScreen(tile));
}

void BoardFixture::Tap(const TilePair& pair) {
    Tap(*pair.first);
    Tap(*pair.second);
}

void BoardFixture::Wait(float seconds) {
    Frame::Run(seconds);
}

bool BoardFixture::IsHome(const Tile& tile) {
    return Length(Vec2(tile.transform().LocalPosition() - tile.OriginalPos())) < 0.001f;
}

bool BoardFixture::IsOpen(std::string_view window) {
    return UI::Windows().GetUI(window) != nullptr;
}

int BoardFixture::StrayObjects() const {
    const auto pooled = game.GameView()->object().GetComponentsInChildren<PoolObject>(true);
    const auto isOut = [](const PoolObject* object) { return !object->isRecycled; };
    // Each tile left accounts for one object that is out: with 12 out and 10 tiles left, 2 are
    // strays.
    return static_cast<int>(std::count_if(pooled.begin(), pooled.end(), isOut)) - game.GetAllLeftTilesNum();
}

int BoardFixture::Heard(const std::string& notificationOrSound) const {
    return static_cast<int>(std::count(mHeard.begin(), mHeard.end(), notificationOrSound));
}

}  // namespace scenario
