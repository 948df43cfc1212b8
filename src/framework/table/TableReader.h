/// Reads the values of a table file (see TableFormat.h). Every failure throws `DataError`, and nothing is
/// allocated for a count or length before the bytes behind it are known to exist.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/table/TableRows.h"

namespace CorvaneTable {

class TableReader {
public:
    /// The bytes must outlive the reader.
    explicit TableReader(std::string_view bytes) : mBytes(bytes), mBound(bytes.size()) {}

    void ReadHeader();
    /// False, consuming nothing, when no whole tag is left in the file or in the current row.
    bool ReadTag(uint32_t& tag);
    /// An integer or floating-point value as wide as `Number`; an enumerator is stored as an `int32_t`.
    template <class Number>
    Number ReadNumber() {
        Number value{};
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    uint32_t ReadUInt32() { return ReadNumber<uint32_t>(); }
    bool ReadBool() { return ReadNumber<uint8_t>() != 0; }
    /// Malformed UTF-8 becomes the replacement character.
    std::string ReadString();
    /// Fills the columns that the row carries and passes over its other fields.
    void ReadStruct(const ColumnList& columns);
    /// Passes over the value that follows the tag.
    void SkipField(uint32_t tag);

private:
    std::string_view Take(size_t length);
    void Read(int& field);
    void Read(std::string& field);
    template <class T>
    void Read(std::vector<T>& list);

    std::string_view mBytes;
    size_t mPosition = 0;
    size_t mBound;
};

}  // namespace CorvaneTable
