/*
 * Reads and writes the records that version lists and virtual disks share. `RecordReader` goes
 * through its file once, front to back, and each read passes through `ReadBytes`, which checks it
 * against the bytes left. A bad record throws, so callers never get half a list. The encoding
 * functions mirror the reader, and both sides must change together.
 */
#include "assets/update/VFile.h"

#include <fmt/core.h>

#include <cstring>

#include "assets/update/Utility.h"
#include "engine/core/Value.h"

namespace brevan {
namespace {

// A text's length comes in groups of seven bits, the lowest first.
constexpr int kGroupBits = 7;
constexpr uint8_t kMoreGroups = 0x80;
constexpr int kMaxLengthBits = 32;

// Two empty texts take one length byte each and the number takes 8, so 25 remaining bytes allow a
// count of 2 at most.
constexpr int64_t kMinRecordSize = 1 + sizeof(int64_t) + 1;
/// Keeps the sum of a list's lengths from overflowing.
constexpr int64_t kMaxFileLength = int64_t{1} << 32;

template <class Number>
std::string EncodeNumber(Number number) {
    // The bytes keep the machine's own order, and `ReadNumber` copies them back the same way.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string EncodeText(const std::string& text) {
    std::string bytes;
    size_t length = text.size();
    // A length of 300 becomes 0xAC, 0x02: its low seven bits, 44, with the flag set, then 300 >> 7
    // = 2. The cast drops the bits above the eighth.
    for (; length >= kMoreGroups; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreGroups);
    return bytes + static_cast<char>(length) + text;
}

}  // namespace

bool VFile::HasContent(int64_t length, const std::string& checksum) const {
    return len == length && Utility::VerifyCrc32Hash(hash, checksum);
}

RecordReader::RecordReader(std::string path)
    : mPath(std::move(path)), mFile(mPath, std::ios::binary), mLength(Utility::FileLength(mPath)) {
    if (!mFile || mLength < 0) Fail("the file cannot be opened");
}

template <class Number>
Number RecordReader::ReadNumber() {
    Number number;
    std::memcpy(&number, ReadBytes(sizeof number).data(), sizeof number);
    return number;
}

int32_t RecordReader::ReadInt32() {
    return ReadNumber<int32_t>();
}

std::vector<VFile> RecordReader::ReadRecords() {
    const int32_t count = ReadInt32();
    if (count < 0 || count > Remaining() / kMinRecordSize) Fail("the count does not fit the file");
    std::vector<VFile> records;
    for (int32_t id = 0; id < count; ++id) {
        // Braces make these calls run from left to right, which is the order of the fields in the
        // file; a call's parentheses would not promise that.
        VFile record{ReadText(), ReadNumber<int64_t>(), ReadText(), id};
        if (!Utility::IsSafeName(record.name)) Fail(fmt::format("record {} has an unsafe name", id));
        if (!Utility::IsHexadecimal(record.hash)) Fail(fmt::format("record {} has no hexadecimal hash", id));
        // Even 2^31 - 1 records of 2^32 bytes each add up to less than 2^63.
        if (record.len < 0 || record.len > kMaxFileLength)
            Fail(fmt::format("record {} has a wrong length", id));
        records.push_back(std::move(record));
    }
    return records;
}

std::string RecordReader::ReadText() {
    int64_t length = 0;
    // Shifts from 0 to 28 allow five groups; a fifth that still has its flag set is refused.
    for (int shift = 0; shift < kMaxLengthBits; shift += kGroupBits) {
        const auto group = ReadNumber<uint8_t>();
        length |= int64_t{group & ~kMoreGroups} << shift;
        if (group < kMoreGroups) return ReadBytes(length);
    }
    Fail("a text has a wrong length");
}

std::string RecordReader::ReadBytes(int64_t count) {
    // This comes before the allocation, because a damaged text can claim a length of up to 2^35 -
    // 1.
    if (count > Remaining()) Fail("the file is cut short");
    std::string bytes(count, '\0');
    if (!mFile.read(bytes.data(), count)) Fail("the file cannot be read");
    mPosition += count;
    return bytes;
}

void RecordReader::Fail(std::string_view reason) const {
    throw engine::DataError(fmt::format("{}: {}", mPath, reason));
}

std::string EncodeInt32(int32_t number) {
    return EncodeNumber(number);
}

std::string EncodeRecords(const std::vector<VFile>& records) {
    std::string bytes = EncodeInt32(static_cast<int32_t>(records.size()));
    for (const VFile& record : records) {
        bytes += EncodeText(record.name) + EncodeNumber(record.len) + EncodeText(record.hash);
    }
    return bytes;
}

}  // namespace brevan
