/*
 * Keeps results on disk, one file or folder for each key, so that threads and separate processes
 * can share them. `Entry` does the work for both kinds: it makes the result under a scratch name
 * and renames it when complete. An entry that exists is therefore whole and is read without a
 * lock. `ReadPacked` makes nothing, so its key must have been ensured before.
 */
#include "content/pipeline/Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "content/pipeline/SourceFile.h"
#include "engine/bundle/BundleFormat.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// Holds a lock file, which the system lets go even when the process is killed.
class FileLock {
public:
    explicit FileLock(const std::string& path)
        : mFile(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (mFile < 0) throw std::system_error(errno, std::generic_category(), path);
        // A signal can interrupt the wait, which then starts again.
        while (flock(mFile, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(mFile); }

private:
    int mFile;
};

}  // namespace

void Cache::Ensure(const Key& key, const Make& make) const {
    Entry(key, [&](const std::string& path) { WriteFile(path, engine::BundleFormat::Pack(make())); });
}

std::string Cache::Get(const Key& key, const Make& make) const {
    Ensure(key, make);
    return engine::BundleFormat::Unpack(ReadPacked(key));
}

std::string Cache::ReadPacked(const Key& key) const {
    return ReadFile(PathOf(key));
}

std::string Cache::Folder(const Key& key, const std::function<void(const std::string&)>& fill) const {
    return Entry(key, [&](const std::string& path) {
        fs::create_directory(path);
        fill(path);
    });
}

std::string Cache::Entry(const Key& key, const std::function<void(const std::string&)>& create) const {
    std::string path = PathOf(key);
    if (fs::exists(path)) return path;

    fs::create_directories(mFolder);
    const FileLock lock(path + ".lock");
    // Another maker may have finished while this one waited for the lock.
    if (!fs::exists(path)) {
        const std::string scratch = path + ".part";
        // Clears what a maker that failed or was killed left behind.
        fs::remove_all(scratch);
        create(scratch);
        fs::rename(scratch, path);
    }
    // Only now that the entry exists: until then every maker must meet the same lock file.
    fs::remove(path + ".lock");
    return path;
}

}  // namespace content
