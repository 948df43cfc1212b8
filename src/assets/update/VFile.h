/// One file of a version list or a virtual disk, and the binary form in which both keep their records.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace brevan {

struct VFile {
    std::string name;  ///< Relative to the folder of the list or disk.
    int64_t len = 0;
    std::string hash;
    // Only in memory: the place in a loaded disk.
    int64_t id = 0;
    int64_t offset = -1;

    bool HasContent(int64_t length, const std::string& checksum) const;
};

/// Throws `DataError` for a file that is missing or cut short, or that holds an unsafe record.
class RecordReader {
public:
    explicit RecordReader(std::string path);

    int32_t ReadInt32();
    /// The count, then that many records.
    std::vector<VFile> ReadRecords();

    int64_t Position() const { return mPosition; }
    int64_t Remaining() const { return mLength - mPosition; }

private:
    template <class Number>
    Number ReadNumber();
    std::string ReadText();
    std::string ReadBytes(int64_t count);
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string mPath;
    std::ifstream mFile;
    int64_t mLength;
    int64_t mPosition = 0;
};

std::string EncodeInt32(int32_t number);
/// What `RecordReader::ReadRecords` reads.
std::string EncodeRecords(const std::vector<VFile>& records);

}  // namespace brevan
