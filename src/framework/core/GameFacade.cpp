/*
 * Creates the game's single facade, whose constructor binds "init.proxies" to its command and then
 * attaches the application handlers.
 */
#include "framework/core/GameFacade.h"

#include "engine/mvc/Command.h"
#include "framework/constants/Commands.h"
#include "player/InitProxyCommand.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {

GameFacade& GameFacade::Instance() {
    static GameFacade* const instance = new GameFacade;
    return *instance;
}

Scripts::UserProxy* GameFacade::UserProxy() const {
    // The cast gives null for a missing proxy and also for one of another type.
    return dynamic_cast<Scripts::UserProxy*>(RetrieveProxy(Scripts::UserProxy::NAME));
}

GameFacade::GameFacade() {
    RegisterCommand(Commands::INIT_PROXIES, [] { return std::make_unique<InitProxyCommand>(); });
    ListenToApplication();
}

}  // namespace TileGame::Scripts
