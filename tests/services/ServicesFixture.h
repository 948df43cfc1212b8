/// A player in the real start scene, without its loading page, and the means to script the stand-ins and
/// to read what they were asked.
#pragma once

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/core/LogManager.h"
#include "framework/startup/BuildinSceneLoader.h"
#include "framework/ui/UIManager.h"
#include "platform/sdk/Journal.h"
#include "player/PlayerFixture.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {

class ServicesFixture : public PlayerFixture {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        Start();
        AssetSource::Load<ObjectTemplate>(kScenes[0])->InstantiateScene();
        Scene::Instance().FindRoot("LoadingPage")->SetActive(false);
        UI::Windows().Init();
        GameLogManager::Instance().Init();
        GameLogManager::Instance().onEventAssembled.Subscribe(
            mScope, [this](const std::string& name, const EventParameters& parameters) {
                mEvents.push_back(name);
                mLastParameters = Value::Map();
                for (const auto& each : parameters)
                    mLastParameters.Set(each.Parameter().name, each.Parameter().value);
            });
    }

    void TearDown() override {
        Log::SetListener({});
        EXPECT_THAT(Problems::All(), testing::IsEmpty());
    }

    static void StandIn(const std::string& entry, Value value) {
        Settings::Set("standIns." + entry, std::move(value));
    }

    static std::vector<platform::Journal::Entry> Noted(std::string_view service, std::string_view kind) {
        return platform::Journal::Of(service).Find(kind);
    }

    /// One text field of each such entry.
    static Texts Noted(std::string_view service, std::string_view kind, std::string_view field) {
        Texts texts;
        for (const auto& entry : Noted(service, kind)) texts.push_back(entry.fields[field].AsString());
        return texts;
    }

    /// From now on the diagnostic log is on, and gathers in `mLog`. Only for lines of the main thread.
    void CaptureLog() {
        CorvaneLog::enabled = true;
        Log::SetListener([this](Log::Level, std::string_view line) { mLog.emplace_back(line); });
    }

    Texts mEvents;  ///< The names of the analytics events.
    Value mLastParameters;
    Texts mLog;
    Scope mScope;
};

}  // namespace TileGame::Scripts
