#include "engine/bundle/Bundle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

enum IndexColumn { kName, kType, kPackedSize, kSize, kColumnCount };

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

template <class Work>
auto NamingFailures(const std::string& place, const Work& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        throw DataError(fmt::format("{}: {}", place, failure.what()));
    }
}

uint64_t LittleEndian(std::string_view bytes) {
    uint64_t number = 0;
    for (size_t i = 0; i < bytes.size(); ++i) number |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return number;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::string& path, uint64_t offset) {
    std::shared_ptr<Bundle> bundle(new Bundle(path));
    bundle->mFile = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (bundle->mFile < 0 || fstat(bundle->mFile, &status) != 0) throw DataError(path + ": " + ErrnoText());
    bundle->mFileSize = static_cast<uint64_t>(status.st_size);
    NamingFailures(path, [&] { bundle->ReadIndex(offset); });
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromMemory(const std::string& name, std::string bytes, uint64_t offset) {
    std::shared_ptr<Bundle> bundle(new Bundle(name));
    bundle->mFileSize = bytes.size();
    bundle->mMemory = std::move(bytes);
    NamingFailures(name, [&] { bundle->ReadIndex(offset); });
    return bundle;
}

Bundle::~Bundle() {
    if (mFile >= 0) close(mFile);
}

AssetPtr Bundle::Load(const std::string& name) const {
    const auto found = mEntries.find(name);
    if (found == mEntries.end()) return nullptr;
    const Entry& entry = found->second;
    return NamingFailures(mPath + ": " + name, [&] {
        const std::string frame = Read(entry.position, entry.packedSize);
        return AssetTypes::Decode(entry.type, name, BundleFormat::Unpack(frame, entry.size));
    });
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    names.reserve(mEntries.size());
    for (const auto& [name, entry] : mEntries) names.push_back(name);
    return names;
}

void Bundle::ReadIndex(uint64_t offset) {
    const std::string header = Read(offset, BundleFormat::kHeaderSize);
    if (!header.starts_with(BundleFormat::kSignature)) throw DataError("not a bundle");
    const uint64_t indexSize = LittleEndian(header.substr(BundleFormat::kSignature.size()));

    uint64_t position = offset + BundleFormat::kHeaderSize;
    const Value index =
        Value::FromCbor(BundleFormat::Unpack(Read(position, indexSize), BundleFormat::kMaxIndexSize));
    position += indexSize;

    for (const Value& row : index.AsList()) {
        const Value::List& cells = row.AsList();
        if (cells.size() != kColumnCount) throw DataError("damaged index");
        Entry entry{cells[kType].AsString(), position, static_cast<uint64_t>(cells[kPackedSize].AsInt64()),
                    static_cast<uint64_t>(cells[kSize].AsInt64())};
        if (entry.size > BundleFormat::kMaxAssetSize) throw DataError("damaged index");
        ExpectWithinFile(position, entry.packedSize);
        position += entry.packedSize;
        mEntries.emplace(cells[kName].AsString(), std::move(entry));
    }
}

void Bundle::ExpectWithinFile(uint64_t position, uint64_t count) const {
    if (position > mFileSize || count > mFileSize - position) throw DataError("the file is cut short");
}

std::string Bundle::Read(uint64_t position, uint64_t count) const {
    ExpectWithinFile(position, count);
    if (mFile < 0) return mMemory.substr(position, count);
    std::string bytes(count, '\0');
    for (uint64_t done = 0; done < count;) {
        const ssize_t got = pread(mFile, &bytes[done], count - done, static_cast<off_t>(position + done));
        if (got == 0) throw DataError("the file is cut short");
        if (got < 0 && errno != EINTR) throw DataError(ErrnoText());
        if (got > 0) done += static_cast<uint64_t>(got);
    }
    return bytes;
}

}  // namespace engine
