/// The layout of the table file. Everything is little-endian and unpadded.
///
///     file   = signature:string version:uint32 table*
///     table  = kTableTag name:string count:uint32 row*
///     row    = length:uint32 (tag value)*         a list repeats its tag for each element
///     string = length:uint32 UTF-8 bytes
///     tag    = uint32 of (type << 16 | field index)
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "framework/table/TableRows.h"

namespace CorvaneTable::TableFormat {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

inline constexpr std::string_view kSignature = "\x54\x41\x42\x54\x4F\x59";
inline constexpr uint32_t kVersion = 4;

enum FieldType : uint32_t {
    Int16 = 1,
    Int32,
    Int64,
    UInt16,
    UInt32,
    UInt64,
    Float,
    String,
    Bool,
    Enum,
    Struct,
    Double,
    ListOf = 100,  ///< Added to the type of the elements.
};

constexpr uint32_t MakeTag(uint32_t type, size_t fieldIndex) {
    return type << 16 | static_cast<uint32_t>(fieldIndex);
}

constexpr uint32_t TypeOfTag(uint32_t tag) {
    return tag >> 16;
}

constexpr size_t IndexOfTag(uint32_t tag) {
    return tag & 0xFFFF;
}

inline constexpr uint32_t kTableTag = MakeTag(ListOf + Struct, 0);

inline uint32_t TagOf(const ColumnList& columns, size_t index) {
    // In the order of the alternatives of `Column::field`.
    constexpr uint32_t kTypes[] = {Int32, String, ListOf + Int32, ListOf + String};
    return MakeTag(kTypes[columns[index].field.index()], index);
}

}  // namespace CorvaneTable::TableFormat
