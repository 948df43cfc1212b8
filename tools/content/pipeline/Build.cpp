/*
 * Collects the assets that the steps make and hands them over to be written as bundles. An asset
 * either carries its packed bytes or leaves them in the cache under its key, and `Packed` hides
 * the difference from loading and writing. One mutex guards the assets, dependencies and errors
 * while workers add to them. `WriteBundles` walks them without that lock, so it belongs after the
 * workers are done.
 */
#include "content/pipeline/Build.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "content/pipeline/BundleFolder.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Files.h"

namespace content {

SourceFile Build::Source(const std::string& path) const {
    return {path, ReadFile(mFolders.project + "/" + path)};
}

std::vector<SourceFile> Build::Sources(const std::string& folder, std::string_view extension) const {
    return ReadFolder(mFolders.project, folder, extension);
}

Key Build::CodeKey(std::initializer_list<std::string> paths) const {
    Key key;
    for (const std::string& path : paths) {
        const bool isFolder = std::filesystem::is_directory(mFolders.project + "/" + path);
        for (const SourceFile& file : isFolder ? Sources(path) : std::vector{Source(path)}) {
            // The path goes in beside the bytes, so renaming a file changes the key as well.
            key.Add(file.path).Add(file.bytes);
        }
    }
    return key;
}

void Build::Add(const std::string& path, std::string_view type, std::string_view payload) {
    Insert(path, {std::string(type), Key{payload}, BundleFormat::Pack(payload)});
}

void Build::AddCached(const std::string& path, std::string_view type, const Key& key,
                      const Cache::Make& make) {
    // With the path in the key, assets that share the caller's key still get separate cache
    // entries.
    Entry entry{std::string(type), key.With(path), {}};
    // Runs outside the lock, so that slow makers work side by side. If it throws, the asset is
    // never inserted.
    mCache.Ensure(entry.key, make);
    Insert(path, std::move(entry));
}

bool Build::Has(const std::string& path) const {
    const std::lock_guard lock(mMutex);
    return mAssets.contains(path);
}

AssetPtr Build::Load(const std::string& path) const {
    const std::lock_guard lock(mMutex);
    const auto found = mAssets.find(path);
    if (found == mAssets.end()) return nullptr;
    return AssetTypes::Decode(found->second.type, std::filesystem::path(path).filename(),
                              BundleFormat::Unpack(Packed(found->second)));
}

void Build::AddDependency(const std::string& path, const std::string& neededPath) {
    const std::lock_guard lock(mMutex);
    mDependencies.emplace(path, neededPath);
}

void Build::Ship(const std::string& path, std::string_view bytes) const {
    const std::string target = mFolders.output + "/" + path;
    // A file that already holds these bytes is left alone and keeps its time of change.
    if (Files::Read(target) != bytes) WriteFile(target, bytes);
}

void Build::WriteBundles() {
    BundleFolder folder(mFolders.output + "/bundles");
    for (const auto& [path, entry] : mAssets) {
        // The bytes are fetched only if the bundle must be written. The reference stays good
        // because the map is not changed before `Write` returns.
        folder.Add({path, entry.type, entry.key, [this, &entry = entry] { return Packed(entry); }});
    }
    // Has to follow the loop above, since a dependency looks up the bundle that `Add` created.
    for (const auto& [path, neededPath] : mDependencies) folder.AddDependency(path, neededPath);
    folder.Write();
}

void Build::Try(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Error(failure.what());
    }
}

// Each worker draws the next free index until none is left. The threads join when `workers` goes
// out of scope, so the call returns after all the work; `next` is declared first in order to
// outlive them.
void Build::ForEachIndex(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // The core count may be reported as 0, hence at least 1; a `count` of 0 starts no thread.
    std::vector<std::jthread> workers(
        std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) Try([&] { work(index); });
        });
    }
}

void Build::Error(std::string message) {
    const std::lock_guard lock(mMutex);
    mErrors.insert(std::move(message));
}

std::set<std::string> Build::Errors() const {
    const std::lock_guard lock(mMutex);
    return mErrors;
}

void Build::Insert(const std::string& path, Entry entry) {
    const std::lock_guard lock(mMutex);
    // The first asset under a path stays; the second is refused.
    if (!mAssets.emplace(path, std::move(entry)).second) throw DataError("two sources make " + path);
}

// Takes no lock itself, because `Load` calls it while holding the mutex, which cannot be locked
// twice.
std::string Build::Packed(const Entry& entry) const {
    return entry.packed.empty() ? mCache.ReadPacked(entry.key) : entry.packed;
}

}  // namespace content
