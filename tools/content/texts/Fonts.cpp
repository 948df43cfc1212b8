// The game's typeface, and the licences of the fonts that the game and its art use.

#include "content/Steps.h"
#include "framework/constants/PathDefine.h"
#include "framework/constants/Res.h"

namespace content {
namespace {

// Where the packages of packages.txt put them. M PLUS covers both Latin and Japanese.
constexpr const char* kTypeface = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf";
// It lacks the simplified Chinese of the update flow.
constexpr const char* kChineseTypeface = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
constexpr const char* kChineseFont = "Assets/Resources/Fonts/zh_font.asset";
constexpr const char* kUnderlay = R"({"color": "#00000059", "offset": [0, -3]})";
constexpr const char* kFontPackages[] = {"fonts-mplus", "fonts-lxgw-wenkai"};

}  // namespace

void BuildFonts(Build& build) {
    const std::string typeface = ReadFile(kTypeface);
    const Key key{typeface};
    for (const char* path : {TileGameConst::Res::EN_FONT, TileGameConst::Res::JA_FONT}) {
        build.AddCached(path, AssetTypes::kFont, key, [&] { return std::string(typeface); });
    }
    const std::string chinese = ReadFile(kChineseTypeface);
    build.AddCached(kChineseFont, AssetTypes::kFont, Key{chinese}, [&] { return std::string(chinese); });
    for (const std::string font : {"/en_font_", "/ja_font_"}) {
        const std::string prefix = TileGame::Scripts::PathDefine::FONT_PATH_PRE + font;
        build.Add(prefix + "bold_Material.mat", AssetTypes::kMaterial, "{}");
        build.Add(prefix + "underlay_Material.mat", AssetTypes::kMaterial, kUnderlay);
    }
    for (const std::string package : kFontPackages) {
        build.Ship("bundles/licences/" + package + ".txt",
                   ReadFile("/usr/share/doc/" + package + "/copyright"));
    }
}

}  // namespace content
