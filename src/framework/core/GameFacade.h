/// The one facade of the game: the way to send a notification and to reach the player record.
#pragma once

#include "engine/mvc/Facade.h"
#include "framework/constants/NotiName.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class LoadingPage;
class UserProxy;

class GameFacade final : public Facade {
public:
    /// Made on first use, and kept for the life of the process.
    static GameFacade& Instance();

    /// None until "init.proxies" has run. Later code can write `Player()` (player/UserProxy.h).
    Scripts::UserProxy* UserProxy() const;

    /// Loads the player record and starts everything else, reporting progress to the page.
    void Launch(LoadingPage& page);

private:
    GameFacade();
    /// Binds the start-up command and the pause and quit handlers; see framework/startup.
    void ListenToApplication();
};

}  // namespace TileGame::Scripts
