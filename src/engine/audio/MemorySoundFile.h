/// A libsndfile handle over bytes in memory, for reading or for writing.
#pragma once

#include <sndfile.h>

#include <string>
#include <string_view>

namespace engine {

class MemorySoundFile {
public:
    /// Opens `file`, which must outlive this object, and describes it in `info`. Throws `DataError`.
    MemorySoundFile(std::string_view file, SF_INFO& info);
    /// Starts a file of the format `info`. Throws `DataError`.
    explicit MemorySoundFile(SF_INFO info);
    MemorySoundFile(const MemorySoundFile&) = delete;
    MemorySoundFile& operator=(const MemorySoundFile&) = delete;
    ~MemorySoundFile();

    SNDFILE* Handle() const { return mHandle; }
    /// Closes a file that was being written and hands over its bytes.
    std::string Finish();

private:
    void Open(int mode, SF_INFO& info);
    sf_count_t Size() const { return static_cast<sf_count_t>(mBytes.size()); }
    sf_count_t Seek(sf_count_t offset, int whence);
    sf_count_t Read(void* to, sf_count_t count);
    sf_count_t Write(const void* from, sf_count_t count);

    std::string mWritten;
    std::string_view mBytes;  // The file being read, or `mWritten`.
    sf_count_t mPosition = 0;
    SNDFILE* mHandle = nullptr;
};

}  // namespace engine
