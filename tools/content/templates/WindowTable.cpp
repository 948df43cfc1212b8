// The table that gives each window class its template.

#include <fmt/core.h>

#include "content/templates/Templates.h"
#include "framework/constants/Res.h"
#include "framework/res/UIAssetPathConfig.h"

namespace content {
namespace {

/// A template is given by its asset path, by its source such as "ui/shop/offer", or by its bare name.
std::string AssetPathOf(const std::string& given) {
    if (given.starts_with("Assets/")) return given;
    const std::string path = TemplateAssetPath(given);
    return path.empty() ? TemplateAssetPath("ui/" + given) : path;
}

}  // namespace

void BuildWindowTable(Build& build, const Value& windows) {
    Corvane::UI::UIAssetPathConfig table;
    std::set<std::string> taken;
    for (const auto& [className, source] : windows.AsMap()) {
        const std::string path = AssetPathOf(source.AsString());
        if (!build.Has(path)) source.Fail(fmt::format("there is no template \"{}\"", source.AsString()));
        if (!taken.insert(path).second) source.Fail("another window has the same template");
        table.AddUIPath({className, path});
    }
    build.Add(TileGameConst::Res::UIASSETPATHCONFIG, table.kAssetType, table.Encode());
}

}  // namespace content
