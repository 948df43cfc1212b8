// Synthesises every recipe of content/sounds into the audio file that it is named after.

#include "content/Steps.h"
#include "content/sounds/Recipe.h"

namespace content {
namespace {

constexpr const char* kInstruments = "content/sounds/instruments.yaml";
constexpr const char* kAudioFolder = "Assets/Game/GameRes/Audios/";

}  // namespace

void BuildSounds(Build& build) {
    const Value instruments = build.Source(kInstruments).Yaml();
    const Key common = build.CodeKey({"tools/content/sounds", kInstruments});

    Value::Map recipes;
    for (const SourceFile& file : build.Sources("content/sounds", ".yaml")) {
        // The instruments lie in the same folder and have the same extension, but are not recipes.
        if (file.path == kInstruments) continue;
        const Value sounds = file.Yaml();
        recipes.insert(recipes.end(), sounds.AsMap().begin(), sounds.AsMap().end());
    }
    build.ForEach(recipes, [&](const auto& entry) {
        const std::string& name = entry.first;
        const Value& recipe = entry.second;
        // The key joins what all sounds share with this one's name and recipe, so editing one
        // recipe leaves the other sounds' keys alone. The name belongs in it because Encode
        // chooses the file format by its ending.
        build.AddCached(kAudioFolder + name, AssetTypes::kAudio, common.With(name).With(recipe.ToJson()),
                        [&] { return sounds::Synthesise(recipe, instruments).Encode(name); });
    });
}

}  // namespace content
