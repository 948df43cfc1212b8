/// An open bundle file: typed assets, found by bare file name. Opening reads only the index. The file
/// stays open, so replacing it on disk does not disturb a reader. Safe from any thread.
#pragma once

#include <cstdint>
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

private:
    struct Entry {
        std::string type;
        uint64_t position = 0;  // In the file.
        uint64_t packedSize = 0;
        uint64_t size = 0;
    };

    explicit Bundle(std::string path) : mPath(std::move(path)) {}
    void ReadIndex(uint64_t offset);
    void ExpectWithinFile(uint64_t position, uint64_t count) const;
    std::string Read(uint64_t position, uint64_t count) const;

    std::string mPath;
    int mFile = -1;
    std::string mMemory;  // In place of the file.
    uint64_t mFileSize = 0;
    std::unordered_map<std::string, Entry> mEntries;
};

}  // namespace engine
