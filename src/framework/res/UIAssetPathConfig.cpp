/*
 * Maps window class names to template paths in a plain list that is searched from the front.
 * `AddUIPath` goes through the two update methods before it appends, and `Encode` and `Decode`
 * turn the list into a CBOR map and back.
 */
#include "framework/res/UIAssetPathConfig.h"

#include "engine/core/Value.h"

namespace Corvane::UI {
namespace {

bool UpdateWhere(std::vector<UIPathPair>& pairs, std::string UIPathPair::*field, const UIPathPair& update) {
    for (UIPathPair& pair : pairs) {
        if (pair.*field != update.*field) continue;
        // The whole pair is replaced, not just the other half, so a match by path also changes the
        // class name.
        pair = update;
        return true;
    }
    return false;
}

}  // namespace

std::string UIAssetPathConfig::GetUIPathByClassName(std::string_view className) const {
    for (const UIPathPair& pair : pathList) {
        // `Decode` does not filter out empty names, so an empty query is refused here rather than
        // matched with such an entry.
        if (!className.empty() && pair.uiBaseClassName == className) return pair.uiTemplatePath;
    }
    return {};
}

void UIAssetPathConfig::AddUIPath(const UIPathPair& pair) {
    if (pair.uiBaseClassName.empty() || pair.uiTemplatePath.empty()) return;
    // The class name is tried first. With A at p1 in the table, adding A with p2 moves A to p2;
    // adding B with p2 then matches by path and renames that entry to B.
    if (!UpdatePairByClassName(pair) && !UpdatePairByPath(pair)) pathList.push_back(pair);
}

bool UIAssetPathConfig::UpdatePairByClassName(const UIPathPair& pair) {
    return UpdateWhere(pathList, &UIPathPair::uiBaseClassName, pair);
}

bool UIAssetPathConfig::UpdatePairByPath(const UIPathPair& pair) {
    return UpdateWhere(pathList, &UIPathPair::uiTemplatePath, pair);
}

std::string UIAssetPathConfig::Encode() const {
    Value::Map paths;
    for (const UIPathPair& pair : pathList) paths.emplace_back(pair.uiBaseClassName, pair.uiTemplatePath);
    return Value(std::move(paths)).ToCbor();
}

AssetPtr UIAssetPathConfig::Decode(const std::string&, std::string payload) {
    const Value paths = Value::FromCbor(payload);
    auto config = std::make_shared<UIAssetPathConfig>();
    for (const auto& [className, path] : paths.AsMap())
        config->pathList.push_back({className, path.AsString()});
    return config;
}

}  // namespace Corvane::UI
