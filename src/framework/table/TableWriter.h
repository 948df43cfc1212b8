/// Writes a table file (see TableFormat.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/table/TableRows.h"

namespace CorvaneTable {

// Collects the whole file in memory. Calls must come in file order, with each table's rows right
// after its `BeginTable`.
class TableWriter {
public:
    void WriteHeader();
    /// That many rows must follow.
    void BeginTable(std::string_view name, size_t rowCount);
    void WriteStruct(const ColumnList& columns);

    // The reference belongs to this writer: later writes change the text behind it, and it must
    // not outlive the writer.
    const std::string& Bytes() const { return mBytes; }

private:
    void WriteUInt32(size_t value);
    void WriteString(std::string_view text);
    void WriteField(uint32_t tag, int value);
    void WriteField(uint32_t tag, const std::string& value);
    template <class T>
    void WriteField(uint32_t tag, const std::vector<T>& list);

    std::string mBytes;
};

}  // namespace CorvaneTable
