#include "game/play/Play.h"

#include "framework/constants/NotiName.h"
#include "game/ItemManager.h"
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

void Play::PlaySound(const char* assetPath) {
    SendNotification(NotiName::PLAY_SOUND, assetPath);
}

}  // namespace TileGame::Scripts
