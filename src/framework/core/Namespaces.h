/// The game's namespaces, and which of them see each other without qualification.
#pragma once

namespace engine {}
/// Table rows.
namespace CorvaneTable {}
/// Asset paths.
namespace TileGameConst {}
/// Save records.
namespace Game::Scripts::Proxies {}

/// The asset bundle system.
namespace brevan {
using namespace engine;
}

/// The reusable layer: singletons, events, logging, time, utilities, ad mediation.
namespace Corvane {
using namespace engine;
using namespace CorvaneTable;
using namespace TileGameConst;
namespace Pool {}
namespace Table {}
namespace UI {}
}  // namespace Corvane

/// The batch loader.
namespace QuonGame {
using namespace engine;
}

/// The asset cache.
namespace TileGame::Pool {
using namespace engine;
}

/// The game itself.
namespace TileGame::Scripts {
using namespace Corvane;
using namespace Corvane::Pool;
using namespace Corvane::Table;
using namespace Game::Scripts::Proxies;
}  // namespace TileGame::Scripts

/// The window manager, and every window and mediator.
namespace Corvane::UI {
using namespace TileGame::Scripts;
}
