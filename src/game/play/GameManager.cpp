/*
 * Turns game events into calls on the parts of one Play and lets screens and tiles read and steer
 * the running game through the same object. The manager keeps no state besides that Play, so a
 * getter shows what the parts have just changed. Play exists from construction on, but events have
 * no effect until Init has subscribed to them. The play view comes from outside through
 * InitGameView, which has to run before the background can be changed.
 */
#include "game/play/GameManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/reactive/Timers.h"
#include "framework/constants/ConstDefine.h"
#include "framework/core/EventManager.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/GameEvents.h"
#include "game/board/TileAnimHelper.h"
#include "game/play/Play.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

/// The share of a tile's picture that counts when one is dropped on another.
constexpr float kDropShare = 0.96f;

// Drops the event and calls the handler, so it suits only events whose fields do not matter. The
// subscription belongs to the process, while those that Init makes directly belong to the manager.
template <class Event>
void On(const Action& handler) {
    EventManager::Register<Event>().Subscribe(Owner::Process(), [handler](const Event&) { handler(); });
}

// Writes the flag only when it is not yet set, so later launches leave the player's data alone.
void UpdateABTestInitUserData() {
    if (!Player().HasInitABTestUserData()) Player().SetHasInitABTestUserData(true);
}

}  // namespace

GameManager::GameManager() : mPlay(std::make_unique<Play>()) {}

// Defined here because the header only declares Play, and unique_ptr needs the complete type to
// delete it.
GameManager::~GameManager() = default;

void GameManager::Init() {
    // The payment is handed on, not taken here: the item decides whether it is due. A bomb without
    // a pair to clear, for one, returns before it looks at the payment.
    EventManager::Register<GameEvents::Hint>().Subscribe(
        *this, [this](const auto& hint) { mPlay->hints.Hint(hint.pay); });
    EventManager::Register<GameEvents::Shuffle>().Subscribe(
        *this, [this](const auto& shuffle) { mPlay->shuffler.ShuffleTiles(false, shuffle.pay); });
    EventManager::Register<GameEvents::Bomb>().Subscribe(
        *this, [this](const auto& bomb) { mPlay->bomb.BombTiles(bomb.pay); });

    EventManager::Register<GameEvents::NormalGameStart>().Subscribe(
        *this, [this](const auto& start) { StartGame(start.ignoreAd); });
    EventManager::Register<GameEvents::CalendarGameStart>().Subscribe(
        *this, [this](const auto& start) { StartCalendarGame(start.isFromRvStart); });
    On<GameEvents::GuideGameStart>([this] { StartGuideGame(); });
    On<GameEvents::GameRestart>([this] { RestartGame(); });
    On<GameEvents::CalendarGameRestart>([this] { CalendarRestartGame(); });
    On<GameEvents::NextLevel>([this] { NextLevel(); });
    On<GameEvents::LastLevel>([this] { LastLevel(); });
    On<GameEvents::ClearGame>([this] { ClearGameZone(); });

    On<GameEvents::InitGameViewBg>([this] { InitTileGameViewBg(); });
    On<GameEvents::ChangeGameBg>([this] { ChangeGameBg(); });
    On<GameEvents::ChangeTileTheme>([this] { ChangeAllTileIcon(); });
    On<GameEvents::GameViewUIClose>(GameViewUICloseHandler);

    // The canvas has its new size a frame after the window.
    Application::Instance().onScreenResized.Subscribe(
        *this, [this] { Timers::NextFrame(mPlay->Scope(), [this] { mPlay->FitBoard(); }); });

    UpdateABTestInitUserData();
}

GameType GameManager::GameType() const {
    return mPlay->mGameType;
}

// Only stores the type. The board in play is not dealt again, so set it before the start it is
// meant for.
void GameManager::SetGameType(Scripts::GameType type) {
    mPlay->mGameType = type;
}

GameState GameManager::GameState() const {
    return mPlay->mGameState;
}

// Read from the operation each time, so there is no second copy to keep in step.
OpType GameManager::OpType() const {
    return mPlay->operation.Now();
}

const Operation& GameManager::Operation() const {
    return mPlay->operation;
}

int GameManager::Score() const {
    return mPlay->mScore;
}

float GameManager::GameTime() const {
    return mPlay->mGameTime;
}

void GameManager::SetGameTime(float seconds) {
    mPlay->mGameTime = seconds;
}

// Gives Play's own data by reference; what the caller writes takes effect at once.
SingleUseData& GameManager::SingleUseData() {
    return mPlay->mSingleUseData;
}

int GameManager::TmpRandomLevel() const {
    return mPlay->mTmpRandomLevel;
}

void GameManager::SetTmpRandomLevel(int level) {
    mPlay->mTmpRandomLevel = level;
}

void GameManager::StartGame(bool ignoreAd) {
    mPlay->starter.StartGame(ignoreAd);
}

void GameManager::StartCalendarGame(bool isFromRvStart) {
    mPlay->starter.StartCalendarGame(isFromRvStart);
}

void GameManager::StartGuideGame() {
    mPlay->starter.StartGuideGame();
}

// NextLevel and LastLevel come through here too and so share this ad placement. The level is not
// changed here: whoever wants another one sets it first.
void GameManager::RestartGame() {
    mPlay->starter.Restart("gamestart");
}

void GameManager::CalendarRestartGame() {
    mPlay->starter.Restart("calendar_game_restart");
}

void GameManager::LastLevel() {
    // Set before the restart, so that the new deal finds it. Level 5 goes back to 4, while level 1
    // stays at 1 and is played again.
    Player().SetCurLevel(std::max(1, Player().CurLevel() - 1));
    RestartGame();
}

void GameManager::ClearGameZone() {
    mPlay->Clear();
}

// Work under way is halted before its tiles go. An empty board in the Running state is what
// IsWinUnderWay takes for a win, so both the clearing and the state are needed.
void GameManager::DiscardTiles() {
    mPlay->Halt();
    mPlay->board.Clear();
    mPlay->mGameState = Scripts::GameState::Running;
}

void GameManager::ResetGameState() {
    mPlay->Halt();
    // With the state at None, CantUseItem is true and an empty board no longer counts as a win.
    mPlay->mGameState = Scripts::GameState::None;
}

TileGameView* GameManager::GameView() const {
    return mPlay->mGameView;
}

// Keeps the address without owning the view, which must therefore outlive its use. ChangeGameBg
// goes through this pointer without a null check.
void GameManager::InitGameView(TileGameView& view) {
    mPlay->mGameView = &view;
}

void GameManager::ChangeGameBg() {
    mPlay->mGameView->ChangeInGameBg();
}

void GameManager::GameViewUICloseHandler() {
    TileAnimHelper::Instance().UIExitAnim();
}

void GameManager::ChangeAllTileIcon() {
    for (Tile* tile : GetAllTiles()) tile->ChangeTheme();
}

// Refers to the board's own layers, so what a caller holds changes with the board; GetAllTiles
// gives a separate list.
const TileLayerList& GameManager::TileLayers() const {
    return mPlay->board.Layers();
}

TileList GameManager::GetAllTiles() const {
    return mPlay->board.Tiles();
}

// A layer's list can hold null slots, and they are not counted: a layer with a tile, a null and a
// tile adds 2.
int GameManager::GetAllLeftTilesNum() const {
    int left = 0;
    for (const TileLayer* layer : TileLayers()) {
        left += static_cast<int>(std::ranges::count_if(layer->layerTiles, [](Tile* tile) { return tile; }));
    }
    return left;
}

TileList GameManager::GetAllTouchableTiles() const {
    return mPlay->board.GetAllTouchableTiles();
}

std::vector<TilePair> GameManager::FindCanClearTiles() const {
    return mPlay->board.FindCanClearTiles();
}

Tile* GameManager::SelectedTile() const {
    return mPlay->matcher.SelectedTile();
}

void GameManager::SetSelectedTile(Tile* tile) {
    mPlay->matcher.SetSelectedTile(tile);
}

void GameManager::ClickTile(Tile* tile) {
    mPlay->matcher.ClickTile(tile);
}

const TilePair& GameManager::CurClearTileTuple() const {
    return mPlay->matcher.CurClearTileTuple();
}

// Compares kinds only. Whether both are free, or are in fact the same tile, is left to the caller.
bool GameManager::CheckTileCanbeClear(const Tile* t1, const Tile* t2) {
    return t1 && t2 && KindsMatch(t1->Type(), t2->Type());
}

// Both rectangles have the same size, so it does not matter which point of a tile the positions
// mean, as long as both mean the same one. At scale 1, tiles level with each other and 0.48 of a
// width apart share half of the counted picture; from 0.96 of a width on, the area is 0 and the
// answer false.
bool GameManager::GetOverlapsRectArea(Vec2 beCheckPos, Vec2 checkPos, float& overlapsArea) const {
    const Vec2 size =
        Vec2(ConstDefine::TILE_WIDTH, ConstDefine::TILE_HEIGHT) * kDropShare * mPlay->fitter.CurScale();
    overlapsArea = CorvaneAPIExtension::GetOverlapsRectArea(Rect{beCheckPos, beCheckPos + size},
                                                            Rect{checkPos, checkPos + size});
    return overlapsArea > 0.0f;
}

void GameManager::CheckGameResult() {
    mPlay->referee.CheckGameResult();
}

void GameManager::SettleFlights() {
    mPlay->matcher.SettleFlights();
}

bool GameManager::IsWinUnderWay() const {
    const Scripts::GameState state = mPlay->mGameState;
    // A matched pair leaves the board before it lands, so the tiles can be gone while the state is
    // still Running. In other states an empty board means no win.
    return state == GameState::Win || (state == GameState::Running && mPlay->board.Tiles().empty());
}

void GameManager::SettleWin() {
    mPlay->referee.SettleWin();
}

const WonBoard& GameManager::LastWin() const {
    return mPlay->referee.Won();
}

bool GameManager::CantUseItem() const {
    // A shuffle that is on its way, the free one at a dead end included, would take an item and deal nothing.
    return GameState() != Scripts::GameState::Running || Operation().BarsItems() ||
           mPlay->shuffler.IsUnderWay();
}

void GameManager::ResetTipsTimer() {
    mPlay->hints.ResetTipsTimer();
}

void GameManager::CancelSimpleHint() {
    mPlay->hints.CancelSimpleHint();
}

bool GameManager::IsFlashLight() const {
    return mPlay->mIsFlashLight;
}

// Sets the mark alone and greys no tile; that is left to FlashLight.
void GameManager::SetIsFlashLight(bool lit) {
    mPlay->mIsFlashLight = lit;
}

bool GameManager::BuyItemUse(const GameEvents::Payment& pay, const Action& effect) {
    return mPlay->Buy(pay, effect);
}

int GameManager::HintPairsOwed() const {
    return mPlay->hints.PairsOwed();
}

void GameManager::FlashLight(bool /*isAutoFlashLight*/, bool withAnim) {
    mPlay->FlashLight(withAnim);
}

int GameManager::CurGuideStepABTest202501171() const {
    return mPlay->guides.Stage();
}

void GameManager::SetCurGuideStepABTest202501171(int stage) {
    mPlay->guides.SetStage(stage);
}

bool GameManager::IsSpecialMahjongGuideLevel(int levelID) {
    return Guides::IsSpecialMahjongGuideLevel(levelID);
}

void GameManager::Hilight2TilesInLevel16() {
    mPlay->guides.Hilight2TilesInLevel16();
}

bool GameManager::IsLevel16GuideTile(const Tile* tile) const {
    return mPlay->guides.IsLevel16GuideTile(tile);
}

}  // namespace TileGame::Scripts
