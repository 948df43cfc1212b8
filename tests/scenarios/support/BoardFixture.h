/// The whole game inside the test's own process, on boards of the test's making. Unlike `Player`, it can
/// look at a tile in mid-flight and count what the pools hold.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>

#include "drive/Driver.h"
#include "game/play/GameManager.h"
#include "game/snapshot/SnapData.h"
#include "support/ClearingOrder.h"
#include "support/TempFolder.h"

namespace scenario {

using namespace TileGame::Scripts;
using Tiles = std::vector<support::BoardTile>;

class BoardFixture : public testing::Test {
protected:
    static constexpr int kPlainLevel = 20;  ///< No tutorial, no flashlight, no event.
    static constexpr float kPairSeconds = 0.85f;
    static constexpr float kEntrySeconds = 1.5f;

    /// A player without ads or automatic shuffles, and no board yet.
    BoardFixture();
    /// Expects that no problem was reported.
    ~BoardFixture() override;

    /// A row of tiles that touch nothing, so all of them are free.
    static Tiles Apart(std::initializer_list<int> kinds, float y = 0.0f);
    static SavedLayers AsSaved(const Tiles& tiles);

    /// Starts a level on exactly these tiles and waits until it runs.
    void Lay(const Tiles& tiles, int level = kPlainLevel);
    /// The same on the level's own board.
    void Deal(int level);

    /// Throws when the tile is not in play.
    Tile& At(float x, float y = 0.0f, int layer = 0) const;
    static Vec2 OnScreen(const Tile& tile);
    static void Tap(const Tile& tile);
    static void Tap(const TilePair& pair);
    static void Wait(float seconds);
    static bool IsHome(const Tile& tile);
    static bool IsOpen(std::string_view window);
    /// Objects that are out of their pool under the board view, the tiles in play aside.
    int StrayObjects() const;
    /// How often a notification was sent or a sound asked for since the board began to run.
    int Heard(const std::string& notificationOrSound) const;

    support::TempFolder folder;
    drive::Driver driver;
    GameManager& game = GameManager::Instance();

private:
    std::vector<std::string> mHeard;
};

}  // namespace scenario
