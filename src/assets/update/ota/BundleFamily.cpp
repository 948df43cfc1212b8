/*
 * Turns the JSON bundle lists into `BundleFamily` records and answers whether one of them holds an
 * asset, by an exact match of the name.
 */
#include "assets/update/ota/BundleFamily.h"

#include <algorithm>

#include "engine/core/Value.h"

namespace brevan {

using engine::Value;

bool BundleFamily::Contains(std::string_view assetName) const {
    return std::find(assets.begin(), assets.end(), assetName) != assets.end();
}

std::vector<BundleFamily> BundleFamily::ReadList(const Value& json) {
    // A null name or hash becomes empty text; asset names go straight to `AsString` instead.
    const auto text = [](const Value& value) { return value.IsNull() ? std::string() : value.AsString(); };
    std::vector<BundleFamily> families;
    for (const Value& entry : json.AsList()) {
        BundleFamily family{text(entry["bundleName"]), text(entry["hashValue"])};
        for (const Value& asset : entry["assets"].AsList()) family.assets.push_back(asset.AsString());
        families.push_back(std::move(family));
    }
    return families;
}

}  // namespace brevan
