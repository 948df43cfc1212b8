/*
 * Ignores the notification it is given and hands the facade a newly built, shared `UserProxy`.
 */
#include "player/InitProxyCommand.h"

#include "framework/core/GameFacade.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {

void InitProxyCommand::Execute(const Notification& /*notification*/) {
    GameFacade::Instance().RegisterProxy(std::make_shared<UserProxy>());
}

}  // namespace TileGame::Scripts
