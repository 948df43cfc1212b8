/*
 * Stops, clears, lights and charges the running game on behalf of its collaborators. Clear builds
 * on Halt, which drops work in progress but keeps the tiles and the score; payments run from
 * PaymentFor through Buy, which saves once the effect is done.
 */
#include "game/play/Play.h"

#include "framework/constants/NotiName.h"
#include "game/ItemManager.h"
#include "game/snapshot/SaveManager.h"
#include "player/Exchange.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {

void Play::Halt() {
    board.Halt();
    matcher.Deselect();
    hints.Reset();
    shuffler.Reset();
    bomb.Reset();
    referee.Reset();
    guides.Reset();
    // Also drops an operation held back by an automatic shuffle, so that it cannot resume on the
    // next board.
    operation.End();
}

void Play::Clear() {
    Halt();
    board.Clear();
    fitter.Reset();
    matcher.Reset();
    mScore = 0;
    mGameTime = 0.0f;
    mIsFlashLight = false;
}

void Play::FlashLight(bool withAnim) {
    for (Tile* tile : board.Tiles()) {
        if (tile->Touchable()) {
            tile->HideGray();
        } else {
            withAnim ? tile->ShowGrayWithFade() : tile->ShowGray();
        }
    }
    mIsFlashLight = true;
    SendNotification(NotiName::UPDATE_FLASH_LIGHT_STATE);
}

void Play::Consume(ItemType item, int teachingLevel) {
    if (Player().CurLevel() != teachingLevel) ItemManager::Instance().ConsumeItem(item, 1);
}

GameEvents::Payment Play::PaymentFor(ItemType item, int teachingLevel, GameEvents::Payment pay) {
    // Copies its arguments, since a shuffle keeps the payment until the deal. A refused `pay`
    // leaves the stock untouched.
    return [=] {
        if (pay && !pay()) return false;
        Consume(item, teachingLevel);
        return true;
    };
}

bool Play::Buy(const GameEvents::Payment& pay, const Action& effect) {
    return Exchange::Purchase(pay, [&] {
        if (effect) effect();
        SaveManager::Instance().SaveGame(true);
    });
}

void Play::PlaySound(const char* assetPath) {
    SendNotification(NotiName::PLAY_SOUND, assetPath);
}

}  // namespace TileGame::Scripts
