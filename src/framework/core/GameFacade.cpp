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
    return dynamic_cast<Scripts::UserProxy*>(RetrieveProxy(Scripts::UserProxy::NAME));
}

GameFacade::GameFacade() {
    // SEAM(Startup): RegisterCommand(Commands::START_UP, [] { return std::make_unique<StartupCommand>(); });
    RegisterCommand(Commands::INIT_PROXIES, [] { return std::make_unique<InitProxyCommand>(); });
    // SEAM(Startup): subscribe the quit and pause handlers to Application::Instance().onQuit and onPause.
}

// SEAM(Startup): define GameFacade::Launch.

}  // namespace TileGame::Scripts
