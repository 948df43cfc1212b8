// Writes seed inputs for the fuzz targets from a content build:
//
//     fuzz-seeds BUNDLE_FOLDER SETTINGS_FILE OUTPUT_FOLDER
//
// giving OUTPUT_FOLDER/NAME for each target: the smaller bundles in both of the bundle target's forms,
// and one made of the kinds of asset that only larger bundles hold; small payloads of each kind of asset;
// the table file; the manifest and a small one; a few layouts, plain and enciphered as the level target
// deciphers them; a version list with its disk; and a small picture in each format.

#include <fmt/core.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/BundleRequest.h"
#include "assets/Manifest.h"
#include "assets/update/Versions.h"
#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/cipher/RC4.h"
#include "fuzz/AssetKinds.h"
#include "fuzz/LevelKey.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr uintmax_t kMaxBundleSeed = 16 << 10;
constexpr int kLayouts = 8;
constexpr size_t kMaxAssetSeed = 16 << 10;
constexpr int kAssetSeedsOfAKind = 4;

fs::path gOutput;

void Write(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(gOutput / target);
    if (!Files::Write((gOutput / target / name).string(), bytes)) throw DataError("cannot write " + name);
}

std::string TextIn(const Bundle& bundle, const std::string& name) {
    const auto asset = std::dynamic_pointer_cast<TextAsset>(bundle.Load(name));
    return asset ? asset->bytes : std::string();
}

std::shared_ptr<Bundle> OpenBundle(const fs::path& folder, const std::string& name) {
    return Bundle::Open((folder / name).string(), brevan::BundleRequest::kPrefixSize);
}

void WriteLayouts(const fs::path& folder) {
    const auto levels = OpenBundle(folder, "texts_levelconfigs.tovra3d");
    for (int number = 1; number <= kLayouts; ++number) {
        const std::string key =
            Settings::Text("levels.rc4KeyPre") + std::to_string(number) + Settings::Text("levels.rc4KeyBack");
        const std::string layout =
            Corvane::Tools::RC4::Decrypt(key, TextIn(*levels, std::to_string(number) + ".json"));
        Write("Level", fmt::format("plain{}", number), layout);
        Write("Level", fmt::format("enciphered{}", number),
              Corvane::Tools::RC4::Encrypt(fuzz::kLevelKey, layout));
    }
}

void WriteVersionList(const fs::path& folder) {
    const fs::path staging = gOutput / "staging";
    fs::create_directories(staging);
    const std::vector<std::string> bundles = {"configs.tovra3d", "resources.tovra3d"};
    for (const std::string& bundle : bundles) fs::copy_file(folder / bundle, staging / bundle);
    brevan::Versions::BuildVersions(staging.string(), bundles, 7);
    Write("Versions", "ver", *Files::Read((staging / brevan::Versions::Filename).string()));
    Write("Versions", "res", *Files::Read((staging / brevan::Versions::Dataname).string()));
    fs::remove_all(staging);
}

/// A bundle in both forms that the bundle target reads: whole, and as its index unpacked and its payloads.
void WriteBundleSeeds(const std::string& name, const std::string& bundle) {
    Write("Bundle", name, '\0' + bundle);
    uint32_t packedSize = 0;
    std::memcpy(&packedSize, bundle.data() + BundleFormat::kSignature.size(), sizeof packedSize);
    const std::string index =
        BundleFormat::Unpack(std::string_view(bundle).substr(BundleFormat::kHeaderSize, packedSize));
    const std::string length{static_cast<char>(index.size()), static_cast<char>(index.size() >> 8)};
    Write("Bundle", name + ".index",
          '\1' + length + index + bundle.substr(BundleFormat::kHeaderSize + packedSize));
}

/// The first byte of an input of the asset target; none for a kind that it does not decode.
std::optional<char> KindByte(std::string_view type) {
    const auto kind = std::find(fuzz::kAssetKinds.begin(), fuzz::kAssetKinds.end(), type);
    if (kind == fuzz::kAssetKinds.end()) return std::nullopt;
    return static_cast<char>(kind - fuzz::kAssetKinds.begin());
}

/// The smaller payloads of a bundle file, unpacked, each after the byte that gives its kind to the asset
/// target.
void WritePayloads(const fs::path& path, std::map<std::string, int>& written) {
    const std::string file = *Files::Read(path.string());
    size_t position = brevan::BundleRequest::kPrefixSize + BundleFormat::kHeaderSize;
    uint32_t indexSize = 0;
    std::memcpy(&indexSize, file.data() + position - BundleFormat::kLengthSize, sizeof indexSize);
    const Value index =
        Value::FromCbor(BundleFormat::Unpack(std::string_view(file).substr(position, indexSize)));
    position += indexSize;
    for (const Value& row : index.AsList()) {
        const std::string& type = row.AsList()[1].AsString();
        const size_t packed = row.AsList()[2].AsInt64();
        const std::optional<char> kind = KindByte(type);
        if (kind && row.AsList()[3].AsInt64() <= int64_t{kMaxAssetSeed} &&
            written[type]++ < kAssetSeedsOfAKind) {
            Write("Asset", row.AsList()[0].AsString(),
                  *kind + BundleFormat::Unpack(std::string_view(file).substr(position, packed)));
        }
        position += packed;
    }
}

/// A manifest of a few entries, since the real one is too large to fuzz quickly.
void WriteSmallManifest() {
    brevan::Manifest manifest;
    manifest.activeVariants = {"texts.en"};
    manifest.dirs = {"Assets/Game", "Assets/Game/Texts"};
    manifest.bundles = {{"configs.tovra3d", 1, {}, 900, "a1b2c3d4"},
                        {"texts_en.tovra3d", 2, {0}, 4000, "0f0f0f0f"}};
    manifest.assets = {{"TileTable.bytes", 0, 1}, {"en.json", 1, 1}, {"start.scene", 0, 0}};
    Write("Manifest", "small", manifest.Encode());
}

/// Eight frames of silence: 16-bit mono at 8 kHz.
std::string TinyWave() {
    const auto number = [](uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
        return text;
    };
    constexpr uint32_t kDataBytes = 16;
    return "RIFF" + number(36 + kDataBytes, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(8000, 4) + number(16000, 4) + number(2, 2) + number(16, 2) + "data" +
           number(kDataBytes, 4) + std::string(kDataBytes, '\0');
}

/// The kinds of asset that only large bundles hold, each in a small example.
void WriteMadeBundle() {
    AtlasSheet sheet;
    sheet.pages.push_back(Bitmap::Blank(8, 8));
    sheet.entries.push_back({"dot", 0, 2, 2, 4, 4, Vec2(4.0f), {}});
    BundleWriter writer;
    writer.Add("dot.wav", AssetTypes::kAudio, TinyWave());
    writer.Add("atlas_dot.spriteatlas", AssetTypes::kAtlas, SpriteAtlas::Encode(sheet));
    writer.Add("note.txt", AssetTypes::kText, "a note");
    WriteBundleSeeds("made", writer.Bytes());
    Write("Asset", "dot.wav", *KindByte(AssetTypes::kAudio) + TinyWave());
    Write("Asset", "atlas_dot.spriteatlas", *KindByte(AssetTypes::kAtlas) + SpriteAtlas::Encode(sheet));
}

/// A small picture with some detail, as a PNG and as a JPEG.
void WritePictures() {
    Bitmap picture = Bitmap::Blank(8, 8);
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<char>(i * 37 % 251);
    Write("Picture", "small.png", picture.EncodePng());
    std::string jpeg;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_jpg_to_func(append, &jpeg, picture.width, picture.height, Bitmap::kBytesPerPixel,
                           picture.pixels.data(), 90);
    Write("Picture", "small.jpg", jpeg);
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 4) {
        std::fprintf(stderr, "Usage: %s BUNDLE_FOLDER SETTINGS_FILE OUTPUT_FOLDER\n", arguments[0]);
        return 2;
    }
    const fs::path bundles = arguments[1];
    gOutput = arguments[3];
    try {
        Settings::Load(arguments[2]);
        for (const auto& entry : fs::directory_iterator(bundles)) {
            if (!entry.is_regular_file() || entry.file_size() > kMaxBundleSeed) continue;
            const std::string bytes = *Files::Read(entry.path().string());
            WriteBundleSeeds(entry.path().filename().string(),
                             bytes.substr(brevan::BundleRequest::kPrefixSize));
        }
        std::map<std::string, int> written;
        for (const auto& entry : fs::directory_iterator(bundles)) {
            if (entry.path().extension() == ".tovra3d") WritePayloads(entry.path(), written);
        }
        WriteMadeBundle();
        WritePictures();
        const auto tables = OpenBundle(bundles, "texts_tablebytes.tovra3d");
        for (const std::string& name : tables->Names()) Write("Table", name, TextIn(*tables, name));
        AssetTypes::Register("manifest", [](const std::string&, std::string payload) -> AssetPtr {
            return std::make_shared<TextAsset>(std::move(payload));
        });
        const auto manifest = OpenBundle(bundles, "manifest.tovra3d");
        for (const std::string& name : manifest->Names()) Write("Manifest", name, TextIn(*manifest, name));
        WriteSmallManifest();
        WriteLayouts(bundles);
        WriteVersionList(bundles);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
