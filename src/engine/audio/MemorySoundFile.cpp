/*
 * Lets libsndfile work on memory by giving it callbacks in place of a file. Reading goes through a
 * view of the caller's bytes; writing grows `mWritten` and points `mBytes` at it again, so `Size`
 * holds for both. Reads, writes and seeks share the one cursor `mPosition`.
 */
#include "engine/audio/MemorySoundFile.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/Value.h"

namespace engine {

MemorySoundFile::MemorySoundFile(std::string_view file, SF_INFO& info) : mBytes(file) {
    Open(SFM_READ, info);
}

MemorySoundFile::MemorySoundFile(SF_INFO info) {
    Open(SFM_WRITE, info);
}

MemorySoundFile::~MemorySoundFile() {
    if (mHandle) sf_close(mHandle);
}

std::string MemorySoundFile::Finish() {
    // Closing can still write through the callbacks, to complete the header for instance, so it
    // comes before the bytes are moved out. The null handle keeps the destructor from closing
    // again.
    sf_close(std::exchange(mHandle, nullptr));
    mBytes = {};
    return std::move(mWritten);
}

void MemorySoundFile::Open(int mode, SF_INFO& info) {
    using Self = MemorySoundFile*;
    SF_VIRTUAL_IO io = {
        [](void* self) { return static_cast<Self>(self)->Size(); },
        [](sf_count_t by, int whence, void* self) { return static_cast<Self>(self)->Seek(by, whence); },
        [](void* to, sf_count_t count, void* self) { return static_cast<Self>(self)->Read(to, count); },
        [](const void* at, sf_count_t count, void* self) {
            return static_cast<Self>(self)->Write(at, count);
        },
        [](void* self) { return static_cast<Self>(self)->mPosition; },
    };
    // libsndfile keeps the reason for a failed open in a global.
    static std::mutex opening;
    // Held until the message is read, so that another thread's open cannot replace it.
    const std::lock_guard lock(opening);
    mHandle = sf_open_virtual(&io, mode, &info, this);
    if (!mHandle) throw DataError(sf_strerror(nullptr));
}

sf_count_t MemorySoundFile::Seek(sf_count_t offset, int whence) {
    const sf_count_t target = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? mPosition : Size());
    // A target past the end is allowed: `Read` then gives 0, and `Write` fills the gap with zeros.
    return target < 0 ? -1 : mPosition = target;
}

sf_count_t MemorySoundFile::Read(void* to, sf_count_t count) {
    if (mPosition >= Size()) return 0;
    const auto copied = static_cast<sf_count_t>(mBytes.copy(static_cast<char*>(to), count, mPosition));
    mPosition += copied;
    return copied;
}

sf_count_t MemorySoundFile::Write(const void* from, sf_count_t count) {
    // In a file of 100 bytes, 4 bytes written at 0 leave the size at 100, and at 98 they make it
    // 102.
    mWritten.resize(std::max(Size(), mPosition + count));
    std::copy_n(static_cast<const char*>(from), count, mWritten.begin() + mPosition);
    mBytes = mWritten;
    mPosition += count;
    return count;
}

}  // namespace engine
