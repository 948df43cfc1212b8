/*
 * Keeps one process-wide loader, which Install replaces and Load calls; before the first Install,
 * loading gives null.
 */
#include "engine/core/Asset.h"

namespace engine::AssetSource {
namespace {

std::function<AssetPtr(const std::string&)> gLoad;

}  // namespace

void Install(std::function<AssetPtr(const std::string& path)> load) {
    gLoad = std::move(load);
}

AssetPtr Load(const std::string& path) {
    return gLoad ? gLoad(path) : nullptr;
}

}  // namespace engine::AssetSource
