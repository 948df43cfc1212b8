#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace platform {
namespace {

constexpr size_t kDeviceIdLength = 32;

[[noreturn]] void FailUnusable(const std::string& path, const std::string& reason) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", path, reason));
}

}  // namespace

std::string DataFolder::DefaultPath() {
    // The XDG rules say to ignore a relative path.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fmt::format("{}/tessaly", dataHome);
    const char* home = std::getenv("HOME");
    if (home && *home) return fmt::format("{}/.local/share/tessaly", home);
    throw std::runtime_error("HOME is not set; name a folder for the saves with --data-dir");
}

DataFolder::DataFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) mPath = std::filesystem::canonical(path, error);
    if (error) FailUnusable(path, error.message());

    // The system lets go of the lock however the process ends; a browser that we start does not inherit it.
    mLock = open((mPath + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (mLock < 0) FailUnusable(path, std::strerror(errno));
    if (flock(mLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(mLock);
        FailUnusable(path, "another copy of the game is running on it");
    }
    // Held, nothing writes here but us: what a write left behind was cut short when the game was ended.
    if (const int removed = engine::Files::RemoveTemporaries(mPath); removed > 0) {
        engine::Log::Warning(fmt::format("removed {} files of interrupted writes from {}", removed, mPath));
    }
}

DataFolder::~DataFolder() {
    close(mLock);
}

std::string DataFolder::DeviceId() const {
    const std::string file = mPath + "/device-id";
    std::string id = engine::Files::Read(file).value_or("");
    if (id.size() == kDeviceIdLength) return id;
    // A copy, so that a seed gives the same game at the first start as at later ones.
    engine::Random random = engine::Random::Shared();
    const uint64_t high = random();
    id = fmt::format("{:016x}{:016x}", high, random());
    if (!engine::Files::Write(file, id)) engine::Log::Warning("cannot write " + file);
    return id;
}

}  // namespace platform
