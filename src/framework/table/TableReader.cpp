/*
 * Decodes a table file by moving one position over a byte view. Every value is consumed through
 * `Take`, which checks it against the current bound. `ReadStruct` narrows that bound to one row
 * and then restores it, so `ReadTag` can end both the loop over the file and the loop over a row.
 */
#include "framework/table/TableReader.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Value.h"
#include "framework/table/TableFormat.h"
#include "framework/utils/StringTool.h"

namespace CorvaneTable {

using engine::DataError;
using namespace TableFormat;

void TableReader::ReadHeader() {
    if (ReadString() != kSignature) throw DataError("Invalid table file header");
    if (const uint32_t version = ReadUInt32(); version != kVersion) {
        throw DataError(fmt::format("Invalid table file version {}", version));
    }
}

bool TableReader::ReadTag(uint32_t& tag) {
    if (mBound - mPosition < sizeof tag) return false;
    tag = ReadUInt32();
    return true;
}

std::string TableReader::ReadString() {
    return Corvane::StringTool::Bytes2Str(Take(ReadUInt32()));
}

void TableReader::ReadStruct(const ColumnList& columns) {
    const size_t length = ReadUInt32();
    // With the position at 100 and a length of 20, tags are read up to 120.
    const size_t outerBound = std::exchange(mBound, mPosition + length);
    for (uint32_t tag = 0; ReadTag(tag);) {
        const size_t index = IndexOfTag(tag);
        // The whole tag must match, type included. If column 1 is an int (0x20001) but the file
        // holds a string there (0x80001), the value is skipped and the field keeps its default.
        if (index < columns.size() && tag == TagOf(columns, index)) {
            std::visit([this](auto* field) { Read(*field); }, columns[index].field);
        } else {
            SkipField(tag);
        }
    }
    Take(mBound - mPosition);  // Up to three bytes that form no tag.
    mBound = outerBound;
}

void TableReader::SkipField(uint32_t tag) {
    uint32_t type = TypeOfTag(tag);
    if (type == ListOf + Struct) {
        for (uint32_t count = ReadUInt32(); count > 0; --count) Take(ReadUInt32());
        return;
    }
    // A list repeats its tag, so a single element follows: type 102 becomes 2, which is four
    // bytes.
    if (type >= ListOf + Int16 && type <= ListOf + Enum) type -= ListOf;
    switch (type) {
        case Bool: Take(1); break;
        case Int16:
        case UInt16: Take(2); break;
        case Int32:
        case UInt32:
        case Float:
        case Enum: Take(4); break;
        case Int64:
        case UInt64:
        case Double: Take(8); break;
        case String: Take(ReadUInt32()); break;
        default: throw DataError("Invalid tag type");
    }
}

std::string_view TableReader::Take(size_t length) {
    // Comparing with what is left, instead of adding to the position, keeps a huge length from
    // wrapping round.
    if (length > mBound - mPosition) throw DataError("Out of struct bound");
    // A row's declared length may reach beyond the file.
    if (length > mBytes.size() - mPosition) throw DataError("Unexpected end of the table file");
    return mBytes.substr(std::exchange(mPosition, mPosition + length), length);
}

void TableReader::Read(int& field) {
    field = ReadNumber<int32_t>();
}

void TableReader::Read(std::string& field) {
    field = ReadString();
}

template <class T>
void TableReader::Read(std::vector<T>& list) {
    // Each occurrence of the tag appends one element, so the list grows in file order.
    Read(list.emplace_back());
}

}  // namespace CorvaneTable
