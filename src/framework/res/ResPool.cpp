/*
 * Keeps assets in one map for the whole process, which `Push` writes and `Get` reads through
 * `Find`.
 */
#include "framework/res/ResPool.h"

#include <unordered_map>

#include "framework/core/LogManager.h"

namespace TileGame::Pool {
namespace {

std::unordered_map<std::string, AssetPtr> mResDict;

}  // namespace

void ResPool::Push(const std::string& assetPath, AssetPtr asset) {
    mResDict[assetPath] = std::move(asset);
}

void ResPool::LoadAsync(const Action& onCompleted) {
    if (onCompleted) onCompleted();
}

AssetPtr ResPool::Find(const std::string& assetPath) {
    const auto found = mResDict.find(assetPath);
    // An entry that holds none is returned without a warning; the warning is for paths that were
    // never pushed.
    if (found != mResDict.end()) return found->second;
    Corvane::LogManager::LogWarning("当前资源(路径:", assetPath, ") 没有在资源字典中加载...");
    return nullptr;
}

}  // namespace TileGame::Pool
