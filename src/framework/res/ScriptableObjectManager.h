/// Reads the settings assets.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/res/GameBaseConfig.h"
#include "framework/res/UIAssetPathConfig.h"

namespace Corvane {

class ScriptableObjectManager : public Singleton<ScriptableObjectManager> {
public:
    /// The window-template table, or none. Its request is given back at once, so keep the result.
    std::shared_ptr<UI::UIAssetPathConfig> GetUIPathConfig();
    /// Adds to the table as it is loaded now; the bundle is not changed.
    void AddUIPathConfig(const std::string& className, const std::string& templatePath);
    /// The production servers, from the settings.
    static GameProductionConfig GetServerConfig();

private:
    friend Singleton;
    ScriptableObjectManager();
};

}  // namespace Corvane
