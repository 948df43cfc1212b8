/*
 * Starts the tutorial that belongs to the current level, follows the lesson pair on the flower
 * level and leads the guide game through its stages. The lesson lives in mGuideTilesInLevel16:
 * Hilight2TilesInLevel16 fills it, OnPairCleared takes tiles out, and HandleGuideEnd ends the
 * lesson once it is empty, so it must run after OnPairCleared. The guide game moves on when no
 * free tile is left, and its next board is dealt only when the action sent with the exit
 * notification is run.
 */
#include "game/play/Guides.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/NotiName.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "game/board/RootGameView.h"
#include "game/play/Play.h"
#include "player/ABTestManager.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {
namespace {

using namespace UI;
using CorvaneAPIExtension::SetChildrenLayer;

constexpr int kRemoveAdsLevel = 7;
constexpr int kFlashlightLevel = 12;
constexpr int kFlashlightSecondChance = 24;

// The groups of the guide's A/B test that differ from the rest.
constexpr int kGuideGameGroup = 1;
constexpr int kNoFlowerLessonGroup = 2;

// Where the lesson's two tiles lie on its fixed board.
constexpr size_t kLessonLayer = 2;
constexpr size_t kLessonSlot = 4;

constexpr int kLastStage = 3;
constexpr int kGuideGameOver = -1;

int GuideGroup() {
    return ABTestManager::Instance().GetGroupId(ConstDefine::MAHJONG_GUIDE_ABTEST_20250117_NAME);
}

// The log key also names the setting that holds the event token, so Guide04_Step4 is looked up as
// guideEventTokens.Guide04_Step4.
void StartStep(const char* notification, const std::string& logKey) {
    Play::SendNotification(notification);
    GameLogManager::Instance().SendGuideLog(logKey);
    GameLogManager::Instance().SendGuideAdjustLog(Settings::Text("guideEventTokens." + logKey), {}, {});
}

// Nothing here runs the action; it travels with the notification, and the receiver has to call it
// for the game to go on.
void ExitGuideInfo(Action afterwards, bool hasNextStage) {
    Play::SendNotification(NotiName::GUIDE_INFO_EXIT, std::pair(std::move(afterwards), hasNextStage));
}

}  // namespace

void Guides::Reset() {
    // The pair goes back to layer 0 before it is forgotten, as nothing else remembers which tiles
    // were lifted. The isGuide flags are not touched.
    for (Tile* tile : mGuideTilesInLevel16.value_or(TileList())) {
        if (tile) SetChildrenLayer(tile, 0);
    }
    mGuideTilesInLevel16.reset();
    mIsGuideStageEndABTest202501171 = false;
}

void Guides::StartGuide() const {
    const int level = Player().CurLevel();
    if (level == 1) {
        // The guide game's group gets no window here.
        if (GuideGroup() != kGuideGameGroup) Windows().OpenUIWindow(WindowKeys::HowToPlayView, kInstant);
    } else if (level == kHintAndShuffleLevel) {
        StartStep(NotiName::LEVEL_4_GUIDE_START, "Guide04_Step4");
    } else if (level == kRemoveAdsLevel) {
        Play::SendNotification(NotiName::REMOVE_ADS_GUIDE_START);
    } else if (level == kBombLevel) {
        StartStep(NotiName::LEVEL_10_GUIDE_START, "Guide05_Step5");
    } else if (level == kFlashlightLevel ||
               (level == kFlashlightSecondChance && !Player().Level12GuideEnd())) {
        StartStep(NotiName::LEVEL_12_GUIDE_START, "Guide06_Step6");
    } else if (IsSpecialMahjongGuideLevel(level) && mPlay.mGameType == GameType::Normal) {
        StartStep(NotiName::LEVEL_16_GUIDE_START, "Guide07_Step7");
    }
}

void Guides::OnPairCleared(const TilePair& pair) {
    // No list means no lesson, while an empty list means that its pair is gone or was never found.
    // HandleGuideEnd needs the difference, so do not reset the list here.
    if (!mGuideTilesInLevel16) return;
    for (Tile* tile : {pair.first, pair.second}) {
        if (std::erase(*mGuideTilesInLevel16, tile)) SetChildrenLayer(tile, 0);
    }
}

void Guides::HandleGuideEnd() const {
    const int level = Player().CurLevel();
    if (level == 2 || level == 3) {
        if (mPlay.board.Tiles().empty()) Windows().CloseUIWindow(WindowKeys::GuideInfoView, kInstant);
    } else if (IsSpecialMahjongGuideLevel(level) && mGuideTilesInLevel16 && mGuideTilesInLevel16->empty()) {
        Play::SendNotification(NotiName::LEVEL_16_GUIDE_END);
        Player().SetLevel16GuideStep(1);
        // Frees the tiles that the lesson was holding.
        for (Tile* tile : mPlay.board.Tiles()) tile->isGuide = false;
    }
}

bool Guides::IsSpecialMahjongGuideLevel(int levelID) {
    return levelID == ConstDefine::SPECIAL_MAHJONG_GUIDE_LEVEL && GuideGroup() != kNoFlowerLessonGroup;
}

void Guides::Hilight2TilesInLevel16() {
    // Lowers the pair of an earlier call before a new one is looked up.
    Reset();
    mGuideTilesInLevel16 = FindLessonPair();
    // Without its pair the lesson holds nothing, and any pair ends it.
    for (Tile* tile : mPlay.board.Tiles()) tile->isGuide = !mGuideTilesInLevel16->empty();

    float depth = 0.0f;
    for (Tile* tile : *mGuideTilesInLevel16) {
        SetChildrenLayer(tile, kUILayer);
        tile->isGuide = false;
        // Keeps x and y, and puts the first tile at depth 0 and the second at -1.
        tile->transform().SetPosition({Vec2(tile->transform().Position()), depth--});
    }
}

/// Empty when a shuffle or a saved game has put something else there that cannot be cleared.
TileList Guides::FindLessonPair() const {
    const TileLayerList& layers = mPlay.board.Layers();
    // The pair lies in slots 4 and 5 of the third layer, so at least three layers and six slots
    // are needed before indexing.
    if (layers.size() <= kLessonLayer || layers[kLessonLayer]->layerTiles.size() < kLessonSlot + 2) return {};
    Tile* first = layers[kLessonLayer]->layerTiles[kLessonSlot];
    Tile* second = layers[kLessonLayer]->layerTiles[kLessonSlot + 1];
    const bool clearable = first && second && first->Touchable() && second->Touchable() &&
                           KindsMatch(first->Type(), second->Type());
    return clearable ? TileList{first, second} : TileList();
}

bool Guides::IsLevel16GuideTile(const Tile* tile) const {
    return mGuideTilesInLevel16 &&
           std::count(mGuideTilesInLevel16->begin(), mGuideTilesInLevel16->end(), tile) > 0;
}

void Guides::HandleGuideEndABTest202501171() {
    // Free tiles count here, not all tiles, so blocked ones may remain. The flag keeps a repeated
    // call from skipping a stage while the exit is under way; only Reset lowers it.
    if (mIsGuideStageEndABTest202501171 || !mPlay.board.GetAllTouchableTiles().empty()) return;
    mIsGuideStageEndABTest202501171 = true;
    if (Stage() >= kLastStage) return EndGuideGame();

    // Stages 1 and 2 move up by one before the next board is dealt; stage 3 has already returned
    // above.
    SetStage(Stage() + 1);
    ExitGuideInfo(
        [this] {
            // The old board goes before the new one is dealt.
            mPlay.Clear();
            mPlay.starter.ParseTilesData();
        },
        true);
}

void Guides::EndGuideGame() {
    mPlay.Scope().LockTouch();  // Until the board is cleared for the first level.
    SetStage(kGuideGameOver);
    Player().SetGuideEndABTest202501171(true);
    ExitGuideInfo(
        [this] {
            // The type is changed before the start, which waits for the play window's callback, so
            // the board that follows is a normal one.
            mPlay.mGameType = GameType::Normal;
            Windows().OpenUIWindow(WindowKeys::GameViewUI, kInstant,
                                   [] { RootGameView::Instance()->StartGame(); });
        },
        false);
}

}  // namespace TileGame::Scripts
