/*
 * Turns presses on the play screen into game events, and the game's notifications into changes of
 * the view. The constructor registers every handler once. A press of the bomb, the hint or the
 * shuffle goes through AcceptItem, which turns it away or locks the three for a second and checks
 * that it can be paid for. The handler then sends an event that carries the payment, so the game
 * collects the price and not this class. The flashlight takes a path of its own, because it can be
 * free and is paid for through BuyItemUse.
 */
#include "screens/game/play/GameViewUIMediator.h"

#include <fmt/core.h>

#include "engine/anim/Animator.h"
#include "engine/reactive/Timers.h"
#include "framework/constants/Res.h"
#include "framework/core/EventManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/ItemManager.h"
#include "game/play/GameManager.h"
#include "game/snapshot/SaveManager.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"
#include "screens/game/tutorial/GuideTextBanner.h"
#include "screens/game/tutorial/LevelGuides.h"
#include "screens/game/widgets/CoinAndTicketBarUI.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

constexpr float kItemLockSeconds = 1.0f;
constexpr int kCollectedCoins = 50;

// Shared by pause and help: neither opens while the current operation ties the player up, or while
// the state is still Init.
bool CanInterrupt() {
    const GameManager& game = GameManager::Instance();
    return game.Operation().LeavesPlayerFree() && game.GameState() != GameState::Init;
}

void CountForTasks(ItemType item) {
    TaskManager::Instance().CheckItemUseComplete(item, 1);
}

}  // namespace

GameViewUIMediator::GameViewUIMediator(GameViewUI& view) : WindowMediator(view) {
    WireControls();
    ListenToGame();
    ListenToGuides();
}

void GameViewUIMediator::WireControls() {
    // The add button runs the same handler as the item itself, so a press on the price counts as a
    // press of the item. Whether stock or coins pay is settled later by the slot's terms.
    const auto wire = [this](const ItemSlot& slot, const Action& press) {
        OnClick(slot.button, press);
        OnClick(slot.addButton, press);
    };
    wire(View().bomb, [this] { BombButtonClicked(); });
    wire(View().hint, [this] { HintButtonClicked(); });
    wire(View().shuffle, [this] { ShuffleButtonClicked(); });
    OnClick(View().light.button, [this] { FlashLightButtonClicked(); });

    OnClick(View().pauseButton, [] {
        if (!CanInterrupt()) return;
        Windows().OpenUIWindow(WindowKeys::PauseViewUI, kAnimated);
        SaveManager::Instance().SaveGame(false);
    });
    OnClick(View().helpButton, [] {
        if (CanInterrupt()) Windows().OpenUIWindow(WindowKeys::HelpView, kAnimated);
    });
}

void GameViewUIMediator::ListenToGame() {
    using namespace NotiName;
    // The number sent along is ignored, and the level is read afresh from the player.
    On<int>(UPDATE_GAME_VIEW_LEVEL, [this](int) { UpdateLevelNum(Player().CurLevel()); });
    On(GAME_COLLECT_COIN, [this] { AddCoinInGame(kCollectedCoins); });
    On<ItemType>(UPDATE_ITEM_INFO, [this](ItemType item) { View().UpdateItemInfo(item); });
    On(UPDATE_GAME_SCORE, [this] { View().UpdateScore(); });
    On(USE_TOOL_ANIM, [this] { PlayUseToolAnim(); });
    On(SHOW_TILE_PAIR, [this] { View().ShowTilePair(); });
    On(UPDATE_FLASH_LIGHT_STATE, [this] { View().UpdateFlashLightState(); });
    On(ENABLE_HINT_BTN, [this] { View().EnableHintBtn(); });
    On(UPDATE_COIN_VIEW, [this] { View().barUI->UpdateCoins(); });
    // A video that pays for the flashlight is saved, with its count, together with the board lit.
    On(FLASH_LIGHT_EFFECT, [this] {
        View().FlashLightEffect();
        SaveManager::Instance().SaveGame(true);
    });
    On(REFRESH_BANNER, [this] { View().RefreshBanner(); });
    On<bool>(UPDATE_ITEM_ICONS_TRANSPARENT, [this](bool dim) { View().UpdateItemIconsTransparent(dim); });
}

void GameViewUIMediator::ListenToGuides() {
    using namespace NotiName;
    // Each name is paired with a member function of LevelGuides, so a new step needs one more row
    // here and no handler of its own.
    const std::pair<const char*, void (LevelGuides::*)()> steps[] = {
        {LEVEL_1_GUIDE_START, &LevelGuides::GuideLevel1Start},
        {LEVEL_4_GUIDE_START, &LevelGuides::GuideLevel4Start},
        {LEVEL_4_GUIDE_END, &LevelGuides::GuideLevel4End},
        {LEVEL_10_GUIDE_START, &LevelGuides::GuideLevel10Start},
        {LEVEL_10_GUIDE_END, &LevelGuides::GuideLevel10End},
        {LEVEL_12_GUIDE_START, &LevelGuides::GuideLevel12Start},
        {LEVEL_12_GUIDE_END, &LevelGuides::GuideLevel12End},
        {LEVEL_16_GUIDE_START, &LevelGuides::GuideLevel16Start},
        {LEVEL_16_GUIDE_END, &LevelGuides::GuideLevel16End},
    };
    for (const auto& [name, step] : steps) {
        // The step is copied into the handler because the table is gone once this method returns.
        // The guides are looked up in the view when the notification arrives.
        On(name, [this, step = step] { std::invoke(step, *View().guides); });
    }

    On(GUIDE_INFO_ENTER, [this](const Notification& notification) {
        // The body may be missing, and the banner then gets an empty Action.
        const Action* callback = notification.Body<Action>();
        View().guideBanner->GuideInfoEnter(callback ? *callback : Action());
    });
    On<std::pair<Action, bool>>(GUIDE_INFO_EXIT, [this](const std::pair<Action, bool>& body) {
        View().guideBanner->GuideInfoExit(body.first, body.second);
    });
}

bool GameViewUIMediator::AcceptItem(const ItemTerms& terms) {
    GameManager& game = GameManager::Instance();
    // A press turned away here or on the next check leaves the lock alone, so the player can press
    // again at once.
    if (mItemUsing || game.CantUseItem()) return false;
    // Only a shuffle is worth paying for while no pair can be cleared.
    if (terms.item != ItemType::Shuffle && game.FindCanClearTiles().empty()) return false;

    // The lock is set before the payment check, so a press that opens the shop also holds it, and
    // quick repeats do not open the shop again. The timer alone releases it, whatever becomes of
    // the press.
    mItemUsing = true;
    Timers::After(*this, kItemLockSeconds, [this] { ResetItemEnable(); });
    if (!terms.CanPay()) return false;

    // Reached by accepted presses only, so a refused one leaves the tips timer and the simple hint
    // running.
    game.ResetTipsTimer();
    game.CancelSimpleHint();
    return true;
}

void GameViewUIMediator::BombButtonClicked() {
    if (!AcceptItem(View().bomb.terms)) return;
    SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_BOMB);
    EventManager::Send(GameEvents::Bomb{View().bomb.terms.Payment()});
    CountForTasks(ItemType::Bomb);
    View().guides->Learn(ItemType::Bomb);
}

void GameViewUIMediator::HintButtonClicked() {
    if (!AcceptItem(View().hint.terms)) return;
    EventManager::Send(GameEvents::Hint{View().hint.terms.Payment()});
    CountForTasks(ItemType::Hint);
    // This is separate from the one-second lock: here the button is enabled again by
    // ENABLE_HINT_BTN, however long that takes.
    View().DisableHintBtn();
    View().guides->Learn(ItemType::Hint);
}

void GameViewUIMediator::ShuffleButtonClicked() {
    if (!AcceptItem(View().shuffle.terms)) return;
    SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_SHUFFLE);
    EventManager::Send(GameEvents::Shuffle{View().shuffle.terms.Payment()});
    CountForTasks(ItemType::Shuffle);
    View().guides->Learn(ItemType::Shuffle);
}

// Does not use the shared lock. A board that is already lit turns the press away instead, so a
// second press cannot pay twice for the same light.
void GameViewUIMediator::FlashLightButtonClicked() {
    GameManager& game = GameManager::Instance();
    if (game.GameState() == GameState::Init || game.IsFlashLight()) return;
    game.ResetTipsTimer();

    const bool lesson = GameViewUI::IsLightLesson();
    // A free light is logged as used but takes no stock or coins and does not count for tasks.
    // Early levels are free only in the normal game, while the lesson is free wherever
    // IsLightLesson holds.
    if (lesson ||
        (Player().CurLevel() <= GameViewUI::kLastFreeLightLevel && game.GameType() == GameType::Normal)) {
        GameLogManager::Instance().SendUseToolsLog(static_cast<int>(ItemType::Light), 1);
        View().FlashLightEffect();
        View().HideLightLabels();
        if (lesson) View().guides->Learn(ItemType::Light);
        return;
    }

    const ItemTerms& terms = View().light.terms;
    if (!terms.CanPay()) return;
    // Read once, before BuyItemUse runs, so the choice between stock and coins stays as it was at
    // the press.
    const bool held = terms.Held() > 0;
    // The board is lit at once, and saved lit with the payment.
    const auto pay = [&terms, held] {
        return held ? ItemManager::Instance().UseItem(ItemType::Light) : terms.BuyOneUse();
    };
    // When the payment fails, the light bar is not reset and no task is credited.
    if (!game.BuyItemUse(pay, [this] { View().FlashLightEffect(); })) return;
    SendNotification(NotiName::RESET_LIGHT_BAR_STATE);
    CountForTasks(ItemType::Light);
}

void GameViewUIMediator::UpdateLevelNum(int level) {
    View().levelText->text = fmt::format("LEVEL {}", level);
}

// Adds to the earnings of the running game and not to the player's balance: three
// GAME_COLLECT_COIN notifications add 150.
void GameViewUIMediator::AddCoinInGame(int num) {
    GameManager::Instance().SingleUseData().earnCoins += num;
}

void GameViewUIMediator::PlayUseToolAnim() {
    // Points to the shuffle only when it is the one in stock. With 0 hints and 2 shuffles the
    // shuffle moves; with 1 hint, or with none of either, the hint does.
    const bool onlyShuffles = View().hint.terms.Held() <= 0 && View().shuffle.terms.Held() > 0;
    const ItemSlot& slot = onlyShuffles ? View().shuffle : View().hint;
    slot.button->object().GetComponent<Animator>()->Play("animation_game_chip_idle");
}

}  // namespace Corvane::UI
