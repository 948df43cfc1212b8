/// Small bundles and their manifest, written by a test.
#pragma once

#include <map>

#include "assets/Assets.h"
#include "assets/Manifest.h"
#include "assets/ManifestRequest.h"
#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "support/TempFolder.h"

namespace support {

/// The bytes of a bundle file: the prefix, then the bundle.
inline std::string BundleFile(const engine::BundleWriter& writer) {
    return std::string(brevan::BundleRequest::kPrefixSize, '#') + writer.Bytes();
}

class TestBundles {
public:
    TempFolder package;
    TempFolder updates;
    /// Bundles stand in it in the order of their first mention.
    brevan::Manifest manifest;

    void Add(const std::string& bundle, const std::string& path, std::string_view payload,
             std::string_view type = engine::AssetTypes::kText) {
        if (!mWriters.contains(bundle)) manifest.bundles.push_back({bundle});
        const std::filesystem::path asset(path);
        mWriters[bundle].Add(asset.filename(), type, payload);
        const auto position = std::ranges::find(manifest.bundles, bundle, &brevan::BundleRef::name);
        manifest.assets.push_back({asset.filename(), static_cast<int>(position - manifest.bundles.begin()),
                                   static_cast<int>(manifest.dirs.size())});
        manifest.dirs.push_back(asset.parent_path());
    }

    void Write() const {
        for (const auto& [name, writer] : mWriters) package.Write(name, BundleFile(writer));
        engine::BundleWriter writer;
        writer.Add("Manifest.asset", manifest.kAssetType, manifest.Encode());
        package.Write(brevan::ManifestRequest::kBundleName, BundleFile(writer));
    }

    /// Starts the asset system on whatever the folders hold, and lets the manifest request finish.
    brevan::AssetRequestPtr Initialize() const {
        engine::Application::Instance().packageAssetsPath = package.Path();
        engine::Application::Instance().persistentDataPath = updates.Path();
        engine::BackgroundLoad::SetLockstep(true);
        brevan::AssetRequestPtr request = brevan::Assets::Initialize();
        Settle();
        return request;
    }

    void Start() const {
        Write();
        Initialize();
    }

    /// Runs enough frames for any load to finish.
    static void Settle() { engine::Frame::Run(0.25f); }

private:
    std::map<std::string, engine::BundleWriter> mWriters;
};

}  // namespace support
