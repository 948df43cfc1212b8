/*
 * Opens a bundle from a file or from memory and unpacks its index, which leads from a name to the
 * type, sizes and position of an asset. `Load` reads the bytes found there, unpacks them and
 * passes them to `AssetTypes`. For a bundle with a file it first asks the `ReadAheadStore`, whose
 * thread may have loaded the asset already. That thread opens the file for itself and uses
 * `LoadAnew`, which does not consult the store.
 */
#include "engine/bundle/Bundle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Problems.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

// The cells of an index row, in order. `kColumnCount` must stay last, as it is the length a row is
// checked against.
enum IndexColumn { kName, kType, kPackedSize, kSize, kColumnCount };

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

// Whatever standard exception `work` throws leaves here as a `DataError` with the place in front
// of its message.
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
    // The bytes 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234. The cast to `uint8_t` keeps bytes from
    // 0x80 up from spreading their sign into the higher bits. More than eight bytes would shift
    // too far.
    for (size_t i = 0; i < bytes.size(); ++i) number |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return number;
}

}  // namespace

/// What `ReadAhead` has read, or is reading, until it is taken.
class Bundle::ReadAheadStore {
public:
    static ReadAheadStore& Instance() {
        // Never destroyed, as the thread may still be reading while the process exits.
        static auto* store = new ReadAheadStore;
        return *store;
    }

    void Start(std::vector<Wanted> assets) {
        // Joins the previous thread, since assigning to a `std::thread` that is still joinable
        // ends the process.
        Forget();
        const std::lock_guard lock(mMutex);
        for (Wanted& wanted : assets) mEntries.push_back(std::make_shared<Entry>(std::move(wanted)));
        mActive = !mEntries.empty();
        // The thread gets its own list of the shared entries, so `Take` can erase from `mEntries`
        // meanwhile, and an entry lives until both have let go of it.
        mThread = std::thread([entries = mEntries] {
            for (const std::shared_ptr<Entry>& entry : entries) entry->Read();
        });
    }

    /// Taken once; none when it was not read ahead, was read from another file, or failed.
    AssetPtr Take(const Bundle& bundle, const std::string& name) {
        if (!mActive) return nullptr;
        std::shared_ptr<Entry> entry;
        {
            const std::lock_guard lock(mMutex);
            const auto found = std::ranges::find_if(mEntries, [&](const std::shared_ptr<Entry>& candidate) {
                const Wanted& wanted = candidate->wanted;
                return wanted.path == bundle.mPath && wanted.offset == bundle.mOffset && wanted.name == name;
            });
            if (found == mEntries.end()) return nullptr;
            entry = *found;
            mEntries.erase(found);
            mActive = !mEntries.empty();
        }
        // Outside the lock, because this may wait until the thread has got to the entry.
        return entry->TakeFrom(bundle.mIdentity);
    }

    void Forget() {
        // Waits for all that is still to be read. The lock is not held yet: a `then` that loads
        // from a bundle needs it in `Take`, and the two would wait for each other.
        if (mThread.joinable()) mThread.join();
        const std::lock_guard lock(mMutex);
        mEntries.clear();
        mActive = false;
    }

private:
    struct Entry {
        explicit Entry(Wanted asset) : wanted(std::move(asset)), result(done.get_future()) {}

        void Read() {
            // A failure is not reported here: the load that would have taken it meets it again.
            Result read;
            try {
                const std::shared_ptr<Bundle> bundle = Bundle::Open(wanted.path, wanted.offset);
                read = {bundle->mIdentity, bundle->LoadAnew(wanted.name)};
            } catch (const std::exception&) {
                read.asset = nullptr;
            }
            // Copied because the result is moved away next. The promise is kept before `then`
            // runs, so a waiting `Take` is not held up by it.
            const AssetPtr asset = read.asset;
            done.set_value(std::move(read));
            if (asset && wanted.then) Guarded([&] { wanted.then(asset); });
        }

        AssetPtr TakeFrom(const FileIdentity& file) {
            // The future can be emptied only once, which holds because `Take` removes the entry
            // from the list first.
            Result read = result.get();
            // A file replaced or rewritten in between differs in inode, size or time. Its early
            // asset is then dropped, and `Load` reads anew.
            return read.file == file ? std::move(read.asset) : nullptr;
        }

        struct Result {
            FileIdentity file;
            AssetPtr asset;
        };

        const Wanted wanted;
        // Must be declared before `result`, which the constructor takes from it.
        std::promise<Result> done;
        std::future<Result> result;
    };

    std::mutex mMutex;
    std::vector<std::shared_ptr<Entry>> mEntries;
    std::atomic<bool> mActive = false;  // Spares every other load the lock.
    std::thread mThread;
};

std::shared_ptr<Bundle> Bundle::Open(const std::string& path, uint64_t offset) {
    std::shared_ptr<Bundle> bundle(new Bundle(path));
    bundle->mOffset = offset;
    // Stored in the bundle at once, so that its destructor closes the file if anything below
    // throws.
    bundle->mFile = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (bundle->mFile < 0 || fstat(bundle->mFile, &status) != 0) throw DataError(path + ": " + ErrnoText());
    bundle->mFileSize = static_cast<uint64_t>(status.st_size);
    bundle->mIdentity = {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
                         bundle->mFileSize,
                         int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
    NamingFailures(path, [&] { bundle->ReadIndex(offset); });
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromMemory(const std::string& name, std::string bytes, uint64_t offset) {
    std::shared_ptr<Bundle> bundle(new Bundle(name));
    // The size is taken before the move empties `bytes`.
    bundle->mFileSize = bytes.size();
    bundle->mMemory = std::move(bytes);
    NamingFailures(name, [&] { bundle->ReadIndex(offset); });
    return bundle;
}

Bundle::~Bundle() {
    if (mFile >= 0) close(mFile);
}

AssetPtr Bundle::Load(const std::string& name) const {
    // A bundle in memory has no file that the store could have opened by path.
    if (mFile >= 0) {
        if (AssetPtr early = ReadAheadStore::Instance().Take(*this, name)) return early;
    }
    return LoadAnew(name);
}

AssetPtr Bundle::LoadAnew(const std::string& name) const {
    const auto found = mEntries.find(name);
    // Null means that the bundle has no such name; an asset that is there but cannot be read or
    // decoded throws.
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

void Bundle::ReadAhead(std::vector<Wanted> assets) {
    ReadAheadStore::Instance().Start(std::move(assets));
}

void Bundle::ForgetReadAhead() {
    ReadAheadStore::Instance().Forget();
}

// The layout is a header (the signature, then the size of the packed index), the packed index, and
// the packed assets in the order of its rows with nothing between them.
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
        // Rows hold no positions, so each is the sum of what comes before: with assets from 100 on
        // and packed sizes of 30 and 50, the second starts at 130 and the file must reach 180. A
        // negative packed size turns into a number of at least 2^63 and fails `ExpectWithinFile`.
        Entry entry{cells[kType].AsString(), position, static_cast<uint64_t>(cells[kPackedSize].AsInt64()),
                    static_cast<uint64_t>(cells[kSize].AsInt64())};
        if (entry.size > BundleFormat::kMaxAssetSize) throw DataError("damaged index");
        ExpectWithinFile(position, entry.packedSize);
        position += entry.packedSize;
        mEntries.emplace(cells[kName].AsString(), std::move(entry));
    }
}

void Bundle::ExpectWithinFile(uint64_t position, uint64_t count) const {
    // `position + count` could wrap around, so the count is compared with the room left: at 90 in
    // a file of 100, a count of 20 exceeds 10. The first test keeps the subtraction from going
    // below zero.
    if (position > mFileSize || count > mFileSize - position) throw DataError("the file is cut short");
}

std::string Bundle::Read(uint64_t position, uint64_t count) const {
    // Checked before the string is made, so a damaged size does not ask for a huge allocation.
    ExpectWithinFile(position, count);
    if (mFile < 0) return mMemory.substr(position, count);
    std::string bytes(count, '\0');
    for (uint64_t done = 0; done < count;) {
        // `pread` leaves the descriptor's own offset alone, so several threads can read one bundle
        // at a time. It may also return less than asked, hence the loop.
        const ssize_t got = pread(mFile, &bytes[done], count - done, static_cast<off_t>(position + done));
        // The end of the file comes early here only if the file has shrunk since it was opened.
        if (got == 0) throw DataError("the file is cut short");
        // An interrupted call passes both tests with `done` unchanged and is simply tried again.
        if (got < 0 && errno != EINTR) throw DataError(ErrnoText());
        if (got > 0) done += static_cast<uint64_t>(got);
    }
    return bytes;
}

}  // namespace engine
