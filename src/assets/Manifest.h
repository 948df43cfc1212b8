/// The list of every asset with the bundle that holds it, and of every bundle with those it needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/core/Namespaces.h"

namespace brevan {

struct AssetRef {
    std::string name;  ///< The file name with its extension.
    int bundle = 0;    ///< Index into `Manifest::bundles`.
    int dir = 0;       ///< Index into `Manifest::dirs`.
};

struct BundleRef {
    std::string name;  ///< The file name.
    int id = 0;
    std::vector<int> deps;  ///< Indices into `Manifest::bundles`, not ids.
    int64_t len = 0;
    std::string hash;
};

class Manifest final : public Asset {
public:
    static constexpr std::string_view kAssetType = "manifest";

    std::vector<std::string> activeVariants;  ///< Each a base name, a "." and a variant name.
    std::vector<std::string> dirs;
    std::vector<AssetRef> assets;
    std::vector<BundleRef> bundles;

    std::string Encode() const;
    /// Throws `DataError`.
    static AssetPtr Decode(const std::string& name, std::string payload);
};

}  // namespace brevan
