/// Gives a game test the content that the `content` target built beside the test program.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "app/Registry.h"
#include "assets/Assets.h"
#include "engine/bundle/BackgroundLoad.h"
#include "engine/core/Application.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"
#include "framework/table/TableManager.h"

namespace support {

/// The folder of the programs, the bundles and settings.yaml.
inline std::string BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// Registers the components and reads the manifest, without running a frame. Background loads then take
/// the same number of frames on every run.
inline void LoadBuiltBundles() {
    engine::Application& application = engine::Application::Instance();
    application.packageAssetsPath = BuildFolder() + "/bundles";
    if (application.persistentDataPath.empty())
        brevan::Assets::updatePath = application.packageAssetsPath + "/";
    engine::BackgroundLoad::SetLockstep(true);
    TileGame::Scripts::RegisterComponents();

    const brevan::AssetRequestPtr manifest = brevan::Assets::Initialize();
    manifest->LoadImmediate();
    if (!manifest->error.empty())
        throw std::runtime_error("There are no bundles: build the target 'content'.");
}

/// The same, and reads the configuration tables.
inline void LoadBuiltTables() {
    LoadBuiltBundles();
    const auto file = Corvane::AssetLoader::LoadAsset<engine::TextAsset>(TileGameConst::Res::TILETABLE);
    if (!file) throw std::runtime_error("The bundles hold no table file.");
    Corvane::Table::TableManager::InitTableByStream(file->bytes);
}

}  // namespace support
