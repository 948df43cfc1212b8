/// Results of earlier builds, by key. Several threads and processes may share one folder: an entry
/// appears whole or not at all, and whoever wants one that is being made waits for it. The folder can
/// be deleted between builds.
#pragma once

#include <functional>
#include <string>

#include "content/pipeline/Key.h"

namespace content {

class Cache {
public:
    using Make = std::function<std::string()>;

    explicit Cache(std::string folder) : mFolder(std::move(folder)) {}

    /// Stores what `make` returns, unless the key is there already.
    void Ensure(const Key& key, const Make& make) const;
    /// The cached bytes, made first if need be.
    std::string Get(const Key& key, const Make& make) const;
    /// An existing entry as it is stored: packed for a bundle.
    std::string ReadPacked(const Key& key) const;

    /// The path of a cached folder; if need be, `fill` first writes its files into the folder it is given.
    std::string Folder(const Key& key, const std::function<void(const std::string&)>& fill) const;

private:
    /// Has `create` make the entry at a scratch path, then moves it into place.
    std::string Entry(const Key& key, const std::function<void(const std::string&)>& create) const;
    std::string PathOf(const Key& key) const { return mFolder + "/" + key.Text(); }

    std::string mFolder;
};

}  // namespace content
