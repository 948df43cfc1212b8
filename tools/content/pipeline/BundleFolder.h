/// Sorts assets into bundle files and writes them with their manifest. Each atlas, and each other folder
/// of assets, makes one bundle. A file's prefix is the digest of what it holds, by which a later build
/// sees that it need not write it again.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "content/pipeline/Key.h"

namespace content {

class BundleFolder {
public:
    struct Item {
        std::string path;
        std::string type;
        Key key;                              ///< Changes whenever the payload does.
        std::function<std::string()> packed;  ///< Called only when its bundle is written.
    };

    explicit BundleFolder(std::string folder) : mFolder(std::move(folder)) {}

    void Add(Item item);
    void AddDependency(const std::string& path, const std::string& neededPath);
    void Write() const;

private:
    struct Contents {
        std::vector<Item> items;
        std::set<std::string> dependencies;
    };

    /// Returns the digest.
    std::string WriteBundle(const std::string& name, const std::vector<Item>& items) const;
    void RemoveStaleBundles() const;

    std::string mFolder;
    std::map<std::string, Contents> mBundles;
};

}  // namespace content
