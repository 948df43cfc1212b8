/*
 * Brings a board into play, either dealt anew or rebuilt from a snapshot, for normal, calendar and
 * guide games. Both ways meet in Build, which locks touch, creates the tiles and starts the entry
 * animation; FinishEntry runs when that ends, unlocks touch and sets the game running. The
 * BoardEntry value travels along, because the last steps differ by how the board came about. A
 * deal without layers goes to ReturnHome instead. The state lives in mPlay, whose mGameType must
 * be set before a deal, since Deal chooses by it.
 */
#include "game/play/BoardStarter.h"

#include "engine/core/Problems.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Preparation.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/ui/UIManager.h"
#include "game/board/BoardBuilder.h"
#include "game/board/TileAnimHelper.h"
#include "game/levels/LevelParser.h"
#include "game/play/GoldenTiles.h"
#include "game/play/Play.h"
#include "game/snapshot/SaveManager.h"
#include "player/ABTestManager.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"
#include "services/device/NativeManager.h"

namespace TileGame::Scripts {
namespace {

using namespace UI;

constexpr int kLastLitLevel = 11;  // Up to here the flashlight is always on.

// An empty result is the sign of failure that ParseTilesData acts on. Surplus kinds are accepted,
// too few are not: 143 kinds for 144 stones yield no board.
SavedLayers Plan(const Level* layout, const TileKinds& kinds) {
    if (!layout || layout->StoneCount() == 0 || std::ssize(kinds) < layout->StoneCount()) return {};
    return BoardBuilder::PlanBoard(*layout, kinds);
}

// Any stage other than 2 and 3 gets the first guide board.
SavedLayers DealGuideStage(int stage) {
    const auto deal = [](int layout, const auto& kinds) {
        return Plan(LevelParser::Instance().ParseGuideLevel(layout), TileKinds(kinds.begin(), kinds.end()));
    };
    if (stage == 2) return deal(2, ConstDefine::GUIDE_2_LIST_ABTEST_20250117_1);
    if (stage == 3) return deal(3, ConstDefine::GUIDE_3_LIST_ABTEST_20250117_1);
    return deal(1, ConstDefine::GUIDE_1_LIST_ABTEST_20250117_1);
}

SavedLayers DealChallenge(MahjongGenerator& generator) {
    const auto& date = CalendarChallengeManager::Instance().HasEnterDate();
    if (!date) return {};
    const Level* layout = LevelParser::Instance().ParseCalendarLevel(generator.InitDailyLevelConfig(*date));
    return Plan(layout, generator.GenerateDailyLevelTypeList(*date));
}

void RequestNotificationsOnce() {
    if (Player().PopNoti()) return;
    // The flag is set before the request, so the player is asked once whatever the answer.
    Player().SetPopNoti(true);
    NativeManager::Instance().RequestNotificationPermissionOnAndroid13();
}

}  // namespace

void BoardStarter::StartGame(bool ignoreAd) {
    if (!ignoreAd) GameAdsManager::Instance().ShowInterAds("gamestart");
    PrepareStart();

    const int level = Player().CurLevel();
    const SaveManager& saves = SaveManager::Instance();
    if (saves.IsGameDataValid(level)) {
        // Deal sets this configuration for a new board. A resumed one never passes through Deal,
        // so it is set here.
        mPlay.mMahjongGenerator.InitNormalLevelConfig(level, mPlay.mTmpRandomLevel);
        LoadSavedGame(saves.GameSnapData());
    } else {
        GameLogManager::Instance().SendStartNewGameLog();
        if (ParseTilesData() > 0) ActivityManager::Instance().CheckGoldenRushEnd();
    }
    RequestNotificationsOnce();
}

void BoardStarter::StartCalendarGame(bool isFromRvStart) {
    if (!isFromRvStart) GameAdsManager::Instance().ShowInterAds("calendar_game_start");
    PrepareStart();

    CalendarChallengeManager& calendar = CalendarChallengeManager::Instance();
    const SaveManager& saves = SaveManager::Instance();
    if (saves.IsChallengeGameDataValid(calendar.EnterDateKey())) {
        mPlay.mMahjongGenerator.InitDailyLevelConfig(*calendar.HasEnterDate());
        LoadSavedGame(*saves.GetChallengeGameSnapData(calendar.EnterDateKey()));
    } else if (const int tileCount = ParseTilesData(); tileCount > 0) {
        // A count of 0 means that ReturnHome has taken over, so the challenge is neither counted
        // nor logged as started.
        ActivityManager::Instance().CheckGoldenRushEnd();
        calendar.AddCalendarChallenge(tileCount);
        GameLogManager::Instance().SendStartNewGameLog();
    }
}

void BoardStarter::StartGuideGame() {
    mPlay.Clear();
    mPlay.mGameState = GameState::Init;
    Windows().OpenUIWindow(WindowKeys::GameViewUI, kInstant);
    // The deal travels as an action with the notification and happens when the receiver runs it.
    // The game view is opened first because Build dereferences mGameView.
    Play::SendNotification(NotiName::GUIDE_INFO_ENTER, Action([this] { ParseTilesData(); }));
}

// Deals a new board without looking at saved games. The retry is logged before Clear, while the
// play still holds the game being given up.
void BoardStarter::Restart(std::string_view adPlacement) {
    GameLogManager::Instance().SendRetryGameLog();
    GameLogManager::Instance().SendStartNewGameLog();
    mPlay.Clear();
    GameAdsManager::Instance().ShowInterAds(adPlacement);
    mPlay.mSingleUseData.Reset();
    mPlay.mGameState = GameState::Init;
    if (ParseTilesData() > 0) ActivityManager::Instance().CheckGoldenRushEnd();
}

void BoardStarter::PrepareStart() {
    mPlay.Clear();
    ABTestManager::Instance().CheckOutofDataABTests();
    mPlay.mSingleUseData.Reset();
    mPlay.mGameState = GameState::Init;
}

int BoardStarter::ParseTilesData() {
    const SavedLayers layers = Deal();
    if (layers.empty()) {
        ReturnHome();
        return 0;
    }
    Build(layers, BoardEntry::Dealt);
    return static_cast<int>(mPlay.board.Tiles().size());
}

SavedLayers BoardStarter::Deal() {
    MahjongGenerator& generator = mPlay.mMahjongGenerator;
    generator.Reset();
    if (mPlay.mGameType == GameType::Guide) return DealGuideStage(mPlay.guides.Stage());
    if (mPlay.mGameType == GameType::Calendar) return DealChallenge(generator);

    const int level = Player().CurLevel();
    const int layoutNumber = generator.InitNormalLevelConfig(level, mPlay.mTmpRandomLevel);
    const Level* layout = LevelParser::Instance().ParseLevel(layoutNumber);
    // Generate takes the layout by reference, so a missing one has to be caught before the call,
    // not left to Plan.
    return layout ? Plan(layout, generator.Generate(level, *layout, false).kinds) : SavedLayers();
}

void BoardStarter::LoadSavedGame(const BoardSnapData& snapshot) {
    mPlay.mScore = snapshot.score;
    mPlay.mGameTime = snapshot.gameTime;
    mPlay.mIsFlashLight = snapshot.light;
    // These pairs wait until FinishEntry calls ShowOwed, which it does for resumed boards only.
    mPlay.hints.Owe(snapshot.hintPairs);
    Build(snapshot.tileLayerDatas, BoardEntry::Resumed);
    Play::SendNotification(NotiName::UPDATE_GAME_SCORE);
    // FinishEntry relights just the early levels and shuffled boards. A board resumed on level 12
    // with its light on depends on this call.
    if (mPlay.mIsFlashLight) mPlay.FlashLight(true);
    GameLogManager::Instance().SendContinueGameLog();
}

void BoardStarter::Build(const SavedLayers& layers, BoardEntry entry) {
    // What the home page lent the GPU makes room for the board, which is drawn next.
    Preparation::Leave();
    // Held until FinishEntry, so that no tile can be touched while the board is still entering.
    mPlay.Scope().LockTouch();
    Play::SendNotification(NotiName::PLAY_GAME_BG_MUSIC);
    Play::SendNotification(NotiName::FADE_IN_GAME_BG_MUSIC);

    const bool rushIsOver =
        ActivityManager::Instance().IsActivityHandleEnd(ConstDefine::GOLDEN_RUSH_ACTIVITY);
    BoardBuilder::Build(mPlay.board, *mPlay.mGameView->tileRootTransform, layers, !rushIsOver);
    mPlay.FitBoard();
    mPlay.bomb.BuildCicleList();

    Play::PlaySound(Res::SOUND_UI_LEVEL_START);
    TileLayerEnterAnim(entry);
}

void BoardStarter::TileLayerEnterAnim(BoardEntry entry) {
    const TileAnimHelper& animations = TileAnimHelper::Instance();
    animations.PrepareLayersParam(mPlay.board.Layers());
    // The entry is captured by value, since the callback may run after this call has returned.
    animations.ExecuteTileLayerEnterAnim(mPlay.board.Layers(), mPlay.Scope(),
                                         [=, this] { FinishEntry(entry); });
}

void BoardStarter::FinishEntry(BoardEntry entry) {
    mPlay.Scope().ForceUnlockTouch();
    Play::SendNotification(NotiName::SHUFFLE_LOADING_MOVE_OUT);
    mPlay.hints.TipsTimer();
    mPlay.board.CheckTileMaskRelation();
    mPlay.board.SetAllTilesState(TileState::GameZone);
    mPlay.mGameState = GameState::Running;

    if (entry == BoardEntry::Shuffled) mPlay.shuffler.Finish();
    // Level 11 is lit on any entry; level 12 is lit here only after a shuffle with the flashlight
    // already on.
    if (Player().CurLevel() <= kLastLitLevel || (mPlay.mIsFlashLight && entry == BoardEntry::Shuffled)) {
        mPlay.FlashLight(true);
    }
    mPlay.guides.StartGuide();
    if (entry == BoardEntry::Resumed) mPlay.hints.ShowOwed();

    // Golden tiles are handled on fresh deals only, so a resumed or shuffled board does not go
    // through that step again. The other entries check for a result instead, unless a bomb
    // operation is under way.
    if (entry == BoardEntry::Dealt) {
        GoldenTiles::HandleGoldenRush(mPlay);
    } else if (!mPlay.operation.Is(OpType::Bomb)) {
        // The board may have been saved at a dead end, or its last pair cleared while the shuffle was due.
        mPlay.referee.CheckGameResult();
    }
}

// Runs when Deal gave no layers. The state drops to None at once, while the windows change a frame
// later. Build has not locked touch on this path, so the forced unlock lifts a lock taken
// elsewhere, if there is one.
void BoardStarter::ReturnHome() {
    Problems::Report("The board cannot be built: its layout or its tiles are missing");
    mPlay.mGameState = GameState::None;
    mPlay.mTmpRandomLevel = -1;
    // The screen that asked for the game has yet to close itself.
    Timers::NextFrame(mPlay.Scope(), [this] {
        mPlay.Scope().ForceUnlockTouch();
        Windows().CloseUIWindow(WindowKeys::GameViewUI, kInstant);
        Windows().OpenUIWindow(WindowKeys::HomePageUI, kInstant).Refresh();
    });
}

}  // namespace TileGame::Scripts
