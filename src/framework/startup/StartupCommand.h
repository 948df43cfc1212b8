/// Loads what the first screen needs: the pools, the tables, then the atlases.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/mvc/Command.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class StartupCommand final : public Command {
public:
    void Execute(const Notification& notification) override;

    /// A failure ends on the loading page, and `tableLoaded` never runs.
    static void LoadTables(Action tableLoaded) { LoadTablesFormBundle(std::move(tableLoaded)); }
    static void LoadTablesFormBundle(Action tableLoaded);
    static void GameLogInit();
};

}  // namespace TileGame::Scripts
