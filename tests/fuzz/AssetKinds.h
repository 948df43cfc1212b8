/// The kinds of asset that the asset target decodes, in the order of the first byte of its inputs.
#pragma once

#include <array>
#include <string_view>

#include "engine/bundle/AssetTypes.h"

namespace fuzz {

inline constexpr std::array<std::string_view, 6> kAssetKinds = {
    engine::AssetTypes::kText, engine::AssetTypes::kTemplate, engine::AssetTypes::kAtlas,
    engine::AssetTypes::kFont, engine::AssetTypes::kMaterial, engine::AssetTypes::kAudio};

}  // namespace fuzz
