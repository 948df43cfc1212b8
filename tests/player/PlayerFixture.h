/// A player with an empty data folder, the game's own tables and a simulated clock in Berlin.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Settings.h"
#include "engine/mvc/Mediator.h"
#include "framework/constants/Commands.h"
#include "framework/core/GameFacade.h"
#include "framework/table/Table.h"
#include "framework/time/TimeTool.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/PassManager.h"
#include "player/TaskManager.h"
#include "player/ThemeUnlocker.h"
#include "player/UserProxy.h"
#include "support/BuiltContent.h"
#include "support/Processes.h"

namespace TileGame::Scripts {

class PlayerFixture : public testing::Test {
protected:
    static constexpr const char* kMonday = "2025-03-24 10:00:00";

    PlayerFixture() {
        Settings::Load(support::BuildFolder() + "/settings.yaml");
        Clock::SetTimeZone("Europe/Berlin");
    }

    static int64_t At(const char* localTime) { return TimeTool::ConvertDateStringToTimeStamp(localTime); }
    static void SetClock(const char* localTime) { Clock::Simulate(At(localTime)); }

    /// As far as the loading page: the record is loaded, the rules are not.
    static void LoadRecord(const char* localTime = kMonday) {
        SetClock(localTime);
        GameFacade::Instance().SendNotification(Commands::INIT_PROXIES);
    }

    /// Starts the record and the rules, at `level` when one is given.
    static void Start(const char* localTime = kMonday, int level = 0) {
        support::LoadBuiltTables();
        LoadRecord(localTime);
        if (level > 0) Player().SetCurLevel(level);
        ThemeUnlocker::Instance().Init();
        PassManager::Instance().Init();
        CalendarChallengeManager::Instance().Init();
        TaskManager::Instance().Init();
        ActivityManager::Instance().Init();
    }

    /// One run of the game, which ends like a crash unless `body` saves.
    static void Launch(const char* localTime, int level, const Action& body) {
        support::InOwnProcess([&] {
            Start(localTime, level);
            body();
        });
    }

    static void SaveAsOnQuit() {
        TaskManager::Instance().SaveTasks();
        ActivityManager::Instance().SaveActivitys();
    }

    static void UseTables(const CorvaneTable::Table& tables) {
        TableManager::InitTableByStream(Serialize(tables));
    }

    /// From now on, writes these notifications into `mHeard`.
    void Listen(std::initializer_list<const char*> names) {
        struct Listener : Mediator {
            using Mediator::Mediator;
            using Mediator::On;
        };
        const auto listener = std::make_shared<Listener>("Listener");
        for (const char* name : names) listener->On(name, [this, name] { mHeard.emplace_back(name); });
        GameFacade::Instance().RegisterMediator(listener);
    }

    support::TemporaryDataFolder mFolder;
    std::vector<std::string> mHeard;
};

}  // namespace TileGame::Scripts
