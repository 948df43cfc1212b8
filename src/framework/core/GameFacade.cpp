#include "framework/core/GameFacade.h"

#include "engine/mvc/Command.h"
#include "framework/constants/Commands.h"

namespace TileGame::Scripts {

GameFacade& GameFacade::Instance() {
    static GameFacade* const instance = new GameFacade;
    return *instance;
}

GameFacade::GameFacade() {
    // SEAM(Startup): RegisterCommand(Commands::START_UP, [] { return std::make_unique<StartupCommand>(); });
    // SEAM(InitProxyCommand): RegisterCommand(Commands::INIT_PROXIES, ...);
    // SEAM(Startup): subscribe the quit and pause handlers to Application::Instance().onQuit and onPause.
}

// SEAM(Startup): define GameFacade::Launch.

}  // namespace TileGame::Scripts
