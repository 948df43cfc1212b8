// Renders sprites one by one and packs them, so that a changed drawing costs one rendering and one packing.

#include <fmt/core.h>

#include "content/art/Art.h"
#include "content/art/AtlasPacker.h"
#include "engine/render/AtlasRequests.h"

namespace content {
namespace {

// Points into the caller's list of files, which must outlive it and stay in place.
struct Drawing {
    const SourceFile* file;
    Key key;

    std::string Render() const { return SpriteImage::Render(*file).Encode(); }
};

// The map keeps sprites in order of name, so neither the key nor the packing depends on the order
// of the files.
struct Atlas {
    std::string name;
    std::map<std::string, Drawing> sprites;
};

std::vector<Atlas> GroupIntoAtlases(Build& build, const std::vector<Drawing>& drawings) {
    std::vector<Atlas> atlases;
    for (const Drawing& drawing : drawings) {
        const std::string name = drawing.file->Folder();
        auto atlas =
            std::find_if(atlases.begin(), atlases.end(), [&](const Atlas& a) { return a.name == name; });
        // The new atlas goes in at the end, and the iterator is taken anew because the insertion
        // may move the others.
        if (atlas == atlases.end()) atlas = atlases.insert(atlas, {name, {}});
        // The first drawing of a name is kept and a second is reported, even if one is generated
        // and the other is not.
        const auto [first, added] = atlas->sprites.emplace(drawing.file->Stem(), drawing);
        if (!added) {
            build.Error(
                fmt::format("{}: the same sprite as {}", drawing.file->path, first->second.file->path));
        }
    }
    return atlases;
}

// The key is a copy, extended with each sprite's name and drawing key, so adding, renaming or
// redrawing a sprite packs its atlas again and leaves the others alone.
void AddAtlas(Build& build, const Atlas& atlas, Key key) {
    for (const auto& [name, drawing] : atlas.sprites) key.Add(name + drawing.key.Text());
    build.AddCached(AtlasRequests::PathOf(atlas.name), AssetTypes::kAtlas, key, [&] {
        std::vector<SpriteImage> images;
        for (const auto& sprite : atlas.sprites) {
            const std::string bytes =
                build.Results().Get(sprite.second.key, [&] { return sprite.second.Render(); });
            images.push_back(SpriteImage::Decode(sprite.first, bytes));
        }
        return SpriteAtlas::Encode(PackAtlas(images));
    });
}

}  // namespace

void BuildAtlases(Build& build, const std::vector<SourceFile>& files) {
    const Key renderer = build.CodeKey({"tools/content/art/Svg.cpp", "tools/content/art/SpriteImage.cpp"});
    std::vector<Drawing> drawings;
    drawings.reserve(files.size());
    // The key covers the rendering code and the file's bytes but not its path, so a renamed
    // drawing reuses its rendering; the name is added when the result is decoded.
    for (const SourceFile& file : files) drawings.push_back({&file, renderer.With(file.bytes)});
    // Renders go first, one drawing at a time, so packing finds them among the results.
    build.ForEach(drawings, [&](const Drawing& drawing) {
        build.Results().Ensure(drawing.key, [&] { return drawing.Render(); });
    });

    const Key packer = build.CodeKey({"tools/content/art/AtlasPacker.cpp", "src/engine/render/SpriteAtlas.h",
                                      "src/engine/render/SpriteAtlas.cpp", "src/engine/render/Texture.h"});
    build.ForEach(GroupIntoAtlases(build, drawings),
                  [&](const Atlas& atlas) { AddAtlas(build, atlas, packer); });
}

}  // namespace content
