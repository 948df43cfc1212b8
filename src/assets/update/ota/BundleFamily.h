/// Which assets a bundle holds, as the over-the-air lists give it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Value;
}

namespace brevan {

struct BundleFamily {
    std::string bundleName;
    std::string hashValue;
    std::vector<std::string> assets;

    bool Contains(std::string_view assetName) const;

    /// Null reads as an empty list. Throws `DataError` for data of another shape.
    static std::vector<BundleFamily> ReadList(const engine::Value& json);
};

}  // namespace brevan
