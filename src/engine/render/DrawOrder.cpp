/*
 * Translates sorting layers to and from their names, using a name's position in one list as the
 * enum's value.
 */
#include "engine/render/DrawOrder.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

// Must keep the order and length of SortingLayer: "GameUI" is at index 2, as is its enumerator.
const std::initializer_list<std::string_view> kLayerNames = {
    "Background", "Default", "GameUI", "Fixed", "Normal", "TopBar", "Upper", "PopUp", "Tile", "UIMax"};

}  // namespace

SortingLayer SortingLayerNamed(std::string_view name) {
    const auto* found = std::find(kLayerNames.begin(), kLayerNames.end(), name);
    if (found != kLayerNames.end()) return static_cast<SortingLayer>(found - kLayerNames.begin());
    if (!name.empty()) Problems::Report(fmt::format("unknown sorting layer \"{}\"", name));
    return SortingLayer::Default;
}

std::string_view NameOf(SortingLayer layer) {
    // Unchecked, so the layer must be one of the enumerators.
    return kLayerNames.begin()[static_cast<int>(layer)];
}

void ReadField(const Value& value, SortingLayer& out) {
    out = static_cast<SortingLayer>(ReadChoice(value, kLayerNames));
}

}  // namespace engine
