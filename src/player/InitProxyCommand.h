/// Loads the player record by registering its proxy.
#pragma once

#include "engine/mvc/Command.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class InitProxyCommand final : public Command {
public:
    void Execute(const Notification& notification) override;
};

}  // namespace TileGame::Scripts
