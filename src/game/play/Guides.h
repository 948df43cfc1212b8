/// The board's share of the tutorials: which one a level starts, the pair that teaches flowers and seasons,
/// and the three stages of the guide game. The play screen shows them and remembers which are done.
#pragma once

#include <optional>

#include "game/board/Tile.h"

namespace TileGame::Scripts {

struct Play;

class Guides {
public:
    // The levels that teach an item, on which it is free.
    static constexpr int kHintAndShuffleLevel = 4;
    static constexpr int kBombLevel = 10;

    explicit Guides(Play& play) : mPlay(play) {}

    /// Puts a lifted pair back down.
    void Reset();

    /// At the end of every entry of a board.
    void StartGuide() const;
    void OnPairCleared(const TilePair& pair);
    /// After a pair has faded, outside the guide game.
    void HandleGuideEnd() const;

    // The lesson on flowers and seasons.
    static bool IsSpecialMahjongGuideLevel(int levelID);
    void Hilight2TilesInLevel16();
    bool IsLevel16GuideTile(const Tile* tile) const;

    // The guide game.
    int Stage() const { return mCurGuideStepABTest202501171; }
    void SetStage(int stage) { mCurGuideStepABTest202501171 = stage; }
    /// After a pair has faded: an empty board ends the stage.
    void HandleGuideEndABTest202501171();

private:
    TileList FindLessonPair() const;
    void EndGuideGame();

    Play& mPlay;
    std::optional<TileList> mGuideTilesInLevel16;  // None until the lesson starts; then its tiles in play.
    int mCurGuideStepABTest202501171 = 1;
    bool mIsGuideStageEndABTest202501171 = false;
};

}  // namespace TileGame::Scripts
