/// Loaded data that is shared between its users, and the door through which the engine asks for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
};

using AssetPtr = std::shared_ptr<Asset>;

/// A file kept as it is: a text, a table file, an encoded picture.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string content) : bytes(std::move(content)) {}
    std::string bytes;
};

/// Supplies the assets that templates name. The game's asset system, or the content build, plugs in.
namespace AssetSource {
void Install(std::function<AssetPtr(const std::string& path)> load);
/// None when there is no such asset.
AssetPtr Load(const std::string& path);

template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path));
}
}  // namespace AssetSource

}  // namespace engine
