/// The kinds of asset a bundle can hold: each type name stands for one way of decoding a payload.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace engine::AssetTypes {

inline constexpr std::string_view kText = "text";          ///< `TextAsset`: the payload as it is.
inline constexpr std::string_view kTemplate = "template";  ///< `ObjectTemplate`: its tree as CBOR.
inline constexpr std::string_view kAtlas = "atlas";        ///< `SpriteAtlas`.
inline constexpr std::string_view kFont = "font";          ///< `Font`: a font file.
inline constexpr std::string_view kMaterial = "material";  ///< `FontMaterial`.
inline constexpr std::string_view kAudio = "audio";        ///< `AudioClip`: an MP3 or WAV file.

/// Makes the asset with the file name `name`, or throws. Runs on any thread, so it must leave the
/// scene and the graphics context alone.
using Decoder = AssetPtr (*)(const std::string& name, std::string payload);

/// Adds a type of the game's own, or replaces one. Safe from any thread.
void Register(std::string_view type, Decoder decoder);
/// Throws `DataError` for an unknown type.
AssetPtr Decode(std::string_view type, const std::string& name, std::string payload);

}  // namespace engine::AssetTypes
