/*
 * Turns the current game type into the event that starts such a game.
 */
#include "game/board/RootGameView.h"

#include "engine/scene/Fields.h"
#include "framework/core/EventManager.h"
#include "game/GameEvents.h"
#include "game/play/GameManager.h"

namespace TileGame::Scripts {

void RootGameView::Bind(Fields& fields) {
    fields(FIELD(normalGameNode));
}

void RootGameView::StartGame(bool skipAd) {
    switch (GameManager::Instance().GameType()) {
        case GameType::Normal:
            // Shown before the event goes out, so that its listeners find the board active.
            normalGameNode->SetActive(true);
            return EventManager::Send(GameEvents::NormalGameStart{skipAd});
        case GameType::Calendar:
            normalGameNode->SetActive(true);
            return EventManager::Send(GameEvents::CalendarGameStart{skipAd});
        // A guide game leaves the node as it is, and `skipAd` is not passed on.
        case GameType::Guide: return EventManager::Send<GameEvents::GuideGameStart>();
        case GameType::None: return;
    }
}

}  // namespace TileGame::Scripts
