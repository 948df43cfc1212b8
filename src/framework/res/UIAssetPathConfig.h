/// The table that gives each window class its template. Class names and paths are both unique.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

struct UIPathPair {
    std::string uiBaseClassName;  ///< The full name, such as "Corvane.UI.HomePageUI".
    std::string uiTemplatePath;
};

class UIAssetPathConfig final : public Asset {
public:
    static constexpr std::string_view kAssetType = "window-table";

    std::vector<UIPathPair> pathList;

    /// Empty when there is no entry.
    std::string GetUIPathByClassName(std::string_view className) const;
    /// Updates the entry with the same class name or else the same path, or appends the pair. A pair
    /// with an empty half is skipped.
    void AddUIPath(const UIPathPair& pair);
    /// These answer whether there was an entry to update.
    bool UpdatePairByClassName(const UIPathPair& pair);
    bool UpdatePairByPath(const UIPathPair& pair);

    std::string Encode() const;
    /// Throws `DataError`.
    static AssetPtr Decode(const std::string& name, std::string payload);
};

}  // namespace Corvane::UI
