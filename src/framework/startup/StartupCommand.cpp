/*
 * Chains the start-up by callbacks: pools first, then the table file, and once the tables are in,
 * the game log and the sprite atlases. When the atlases are done, a progress step of 1 lets the
 * loading page finish. A table failure breaks the chain and ends on that page instead.
 */
#include "framework/startup/StartupCommand.h"

#include "framework/constants/Res.h"
#include "framework/core/GameFacade.h"
#include "framework/core/LogManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/res/AssetLoader.h"
#include "framework/startup/LoadingPageMediator.h"
#include "framework/table/TableManager.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {

void StartupCommand::Execute(const Notification& /*notification*/) {
    LogManager::Log("START_UP 命令启动...");
    LogManager::Log("资源初始化完成...");
    PoolManager::Instance()->InitPool();
    LoadTables([] {
        GameLogInit();
        AssetLoader::PreloadSpriteAtlas([] { SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 1.0f); },
                                        AssetLoader::AtlasSprites());
    });
}

void StartupCommand::LoadTablesFormBundle(Action tableLoaded) {
    TableManager::LoadTableFromBundle(Res::TILETABLE, std::move(tableLoaded), [](const std::string& reason) {
        Mediator* page = GameFacade::Instance().RetrieveMediator(LoadingPageMediator::NAME);
        // The cast holds only while a `LoadingPageMediator` is what is registered under that name.
        if (page) static_cast<LoadingPageMediator*>(page)->View().ShowFailure(reason);
    });
}

void StartupCommand::GameLogInit() {
    GameLogManager::Instance().Init();
}

}  // namespace TileGame::Scripts
