/// One run of the content build, as its steps see it: the sources, the cache, the assets made so far and
/// the errors. A step looks like this, and is listed in Steps.cpp:
///
///     void BuildSongs(Build& build) {
///         const Key code = build.CodeKey({"tools/content/songs"});
///         build.ForEach(build.Sources("content/songs", ".yaml"), [&](const SourceFile& song) {
///             build.AddCached(PathOf(song), AssetTypes::kAudio, code.With(song.bytes),
///                             [&] { return Synthesise(song.Yaml()); });
///         });
///     }
///
/// A step reports a fault by throwing. Every method is safe from the threads of `ForEach`.
#pragma once

#include <map>
#include <mutex>
#include <set>

#include "content/pipeline/Cache.h"
#include "content/pipeline/SourceFile.h"
#include "engine/bundle/AssetTypes.h"
#include "framework/table/Table.h"

namespace content {

using namespace engine;

struct Folders {
    std::string project;
    std::string output;
    std::string cache;
};

class Build {
public:
    explicit Build(Folders folders) : mFolders(std::move(folders)), mCache(mFolders.cache) {}

    /// Rows for the table file, which steps before `BuildTables` add from their own thread.
    CorvaneTable::Table tables;

    // Paths of sources are relative to the project.
    const std::string& ProjectFolder() const { return mFolders.project; }
    SourceFile Source(const std::string& path) const;
    std::vector<SourceFile> Sources(const std::string& folder, std::string_view extension = "") const;
    /// A key over these files and folders. A cached result must depend on the code that makes it.
    Key CodeKey(std::initializer_list<std::string> paths) const;

    const Cache& Results() const { return mCache; }

    /// Adds an asset under its project path, "Assets/...", with one of `AssetTypes`.
    void Add(const std::string& path, std::string_view type, std::string_view payload);
    /// For a payload that is slow to make: `make` runs only when the cache lacks `key`.
    void AddCached(const std::string& path, std::string_view type, const Key& key, const Cache::Make& make);
    bool Has(const std::string& path) const;
    /// Decodes an asset added earlier; none when there is none.
    AssetPtr Load(const std::string& path) const;
    /// Notes in the manifest that the bundle of one asset needs that of another.
    void AddDependency(const std::string& path, const std::string& neededPath);

    /// Puts a plain file into the output folder.
    void Ship(const std::string& path, std::string_view bytes) const;
    /// Writes the bundles that changed and the manifest, and removes those that are no longer built.
    void WriteBundles();

    /// Runs `work`; what it throws becomes an error of the build, which goes on to find more.
    void Try(const std::function<void()>& work);
    /// Tries `work(0)` to `work(count - 1)` on all cores.
    void ForEachIndex(size_t count, const std::function<void(size_t)>& work);
    template <class Item, class Work>
    void ForEach(const std::vector<Item>& items, const Work& work) {
        ForEachIndex(items.size(), [&](size_t index) { work(items[index]); });
    }

    void Error(std::string message);
    /// Sorted, so that they do not depend on the order of the threads.
    std::set<std::string> Errors() const;

private:
    struct Entry {
        std::string type;
        Key key;
        std::string packed;  // Empty when the cache has it.
    };

    void Insert(const std::string& path, Entry entry);
    std::string Packed(const Entry& entry) const;

    Folders mFolders;
    Cache mCache;
    mutable std::mutex mMutex;
    std::map<std::string, Entry> mAssets;
    std::set<std::pair<std::string, std::string>> mDependencies;
    std::set<std::string> mErrors;
};

}  // namespace content
