/// An open bundle file: typed assets, found by bare file name. Opening reads only the index. The file
/// stays open, so replacing it on disk does not disturb a reader. Safe from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Bundle final : public Asset {
public:
    /// Opens the bundle that starts `offset` bytes into the file; other data may follow it. Throws
    /// `DataError` when the file is missing, cut short or damaged.
    static std::shared_ptr<Bundle> Open(const std::string& path, uint64_t offset = 0);
    /// The same for the bytes of a file; `name` serves error messages.
    static std::shared_ptr<Bundle> FromMemory(const std::string& name, std::string bytes,
                                              uint64_t offset = 0);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle() override;

    /// Reads and decodes an asset anew. None when the bundle has no such name; throws `DataError` when
    /// its data is damaged.
    AssetPtr Load(const std::string& name) const;
    /// The names of its assets, in no particular order.
    std::vector<std::string> Names() const;

    /// An asset of the bundle that starts `offset` bytes into the file at `path`.
    struct Wanted {
        std::string path;
        uint64_t offset = 0;
        std::string name;
        /// Run on the reading thread with the asset once it is read, whether or not it is taken meanwhile,
        /// and before the next is read: work that can follow, such as decoding an atlas's pictures.
        std::function<void(const AssetPtr&)> then;
    };
    /// Reads and decodes the assets, one after another, on a thread of its own. The first `Load` of each from
    /// a bundle opened on the same file at the same offset, the file unchanged since, takes it in place of
    /// reading it anew, and waits for it if it is still being read; whatever fails is left to that load. The
    /// launch loads such assets on the main thread one after another, frames apart, while the other cores
    /// are idle, and they can be read before the window opens.
    static void ReadAhead(std::vector<Wanted> assets);
    /// Waits for the thread of `ReadAhead` and lets go of what was not taken.
    static void ForgetReadAhead();

private:
    /// Tells a file from one that has since taken its place or been written again.
    struct FileIdentity {
        uint64_t device = 0;
        uint64_t inode = 0;
        uint64_t size = 0;
        int64_t modified = 0;  // Nanoseconds.
        bool operator==(const FileIdentity&) const = default;
    };
    class ReadAheadStore;

    struct Entry {
        std::string type;
        uint64_t position = 0;  // In the file.
        uint64_t packedSize = 0;
        uint64_t size = 0;
    };

    explicit Bundle(std::string path) : mPath(std::move(path)) {}
    AssetPtr LoadAnew(const std::string& name) const;
    void ReadIndex(uint64_t offset);
    void ExpectWithinFile(uint64_t position, uint64_t count) const;
    std::string Read(uint64_t position, uint64_t count) const;

    std::string mPath;
    uint64_t mOffset = 0;
    int mFile = -1;
    FileIdentity mIdentity;
    std::string mMemory;  // In place of the file.
    uint64_t mFileSize = 0;
    std::unordered_map<std::string, Entry> mEntries;
};

}  // namespace engine
