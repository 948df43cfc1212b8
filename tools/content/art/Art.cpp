/*
 * Gathers generated and hand-made drawings, then sorts them by folder: those in "themes" become
 * theme pictures and the rest go to the atlases. The window icon is picked from the sprites as
 * well.
 */
#include "content/art/Art.h"

#include "content/Steps.h"
#include "content/art/Svg.h"

namespace content {
namespace {

/// A plain file, because the window opens before any bundle is loaded.
void ShipWindowIcon(const Build& build, const std::vector<SourceFile>& sprites) {
    // The match includes the slash, so a name that merely ends in "app_icon" does not count.
    for (const SourceFile& file : sprites) {
        if (file.path.ends_with("/app_icon.svg")) build.Ship("icon.png", Svg(file).Render(1.0f).EncodePng());
    }
}

}  // namespace

void BuildArt(Build& build) {
    std::vector<SourceFile> drawings = RunArtGenerators(build);
    for (SourceFile& file : build.Sources("content/art", ".svg")) drawings.push_back(std::move(file));

    std::vector<SourceFile> sprites;
    std::vector<SourceFile> themes;
    for (SourceFile& file : drawings)
        (file.Folder() == "themes" ? themes : sprites).push_back(std::move(file));
    BuildAtlases(build, sprites);
    ShipWindowIcon(build, sprites);
    BuildThemePictures(build, themes);
}

}  // namespace content
