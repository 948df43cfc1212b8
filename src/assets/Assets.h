/// Loads every asset by its project path. It keeps one counted request for each asset and each bundle
/// file, advances them once a frame and unloads those that nobody holds. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetRequest.h"
#include "engine/core/Application.h"
#include "engine/scene/Component.h"

namespace brevan {

class BundleRequest;
class Manifest;
class SceneAssetRequest;
struct BundleRef;

class Assets final : public Component {
public:
    static constexpr const char* ManifestAsset = "Assets/Manifest.asset";
    static constexpr const char* Extension = ".tovra3d";
    static constexpr const char* TAG = "[Assets]";

    /// Where the package's bundles and the downloaded ones lie, each ending in "/". `Initialize` takes
    /// them from `Application` unless they are set.
    static inline std::string basePath;
    static inline std::string updatePath;
    /// The name under which a server keeps this platform's bundles.
    static inline std::string platform;
    /// The most bundles that open at once in the background; 0 or less is no limit.
    static inline int MAX_BUNDLES_PERFRAME = 0;

    /// Starts the system and installs it as the engine's `AssetSource`. Assets can be loaded once the
    /// returned manifest request is done.
    static AssetRequestPtr Initialize();
    /// Forgets the manifest and the search paths.
    static void Clear();
    /// The folder name of the platform's bundles; empty for a platform that has none.
    static std::string GetPlatformForAssetBundles(RuntimePlatform platform);

    /// Each call adds one count to the path's request. None only for an empty path.
    static AssetRequestPtr LoadAsset(const std::string& path, AssetType type = {});
    static AssetRequestPtr LoadAssetAsync(const std::string& path, AssetType type = {});
    static void UnloadAsset(AssetRequest& request) { request.Release(); }

    static std::shared_ptr<SceneAssetRequest> LoadSceneAsync(const std::string& path, bool additive);
    static void UnloadScene(SceneAssetRequest& scene);

    /// Adds a folder to try in front of a path that the manifest does not list.
    static void AddSearchPath(std::string path);
    static std::vector<std::string> GetAllAssetPaths();

    /// Each call adds one count to the file's request. None only for an empty name.
    static std::shared_ptr<BundleRequest> LoadBundle(const std::string& name);
    static std::shared_ptr<BundleRequest> LoadBundleAsync(const std::string& name);
    static void UnloadBundle(BundleRequest& request);

    /// `updatePath` when it holds a file of that name, loose or in its virtual disk; else `basePath`.
    static std::string GetDataPath(const std::string& name);
    static std::optional<std::string> GetAssetBundleName(const std::string& path);
    static std::vector<std::string> GetAllDependencies(const std::string& name);
    static std::string RemapVariantName(const std::string& name);

    /// Adds the manifest's entries to the lookups; faulty ones are logged and skipped.
    static void OnLoadManifest(const Manifest& manifest);
    /// The names of the bundles at these indices; an index out of range is logged and skipped.
    static std::vector<std::string> ConvertDeps(const std::vector<int>& ids,
                                                const std::vector<BundleRef>& bundleRefs);

private:
    void Update() override;
};

}  // namespace brevan
