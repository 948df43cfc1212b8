/*
 * Builds the bytes of a table file in the order in which `TableReader` takes them. `BeginTable`
 * states the row count up front, so exactly that many `WriteStruct` calls must follow it.
 */
#include "framework/table/TableWriter.h"

#include "framework/table/TableFormat.h"

namespace CorvaneTable {

void TableWriter::WriteHeader() {
    WriteString(TableFormat::kSignature);
    WriteUInt32(TableFormat::kVersion);
}

void TableWriter::BeginTable(std::string_view name, size_t rowCount) {
    WriteUInt32(TableFormat::kTableTag);
    WriteString(name);
    WriteUInt32(rowCount);
}

void TableWriter::WriteStruct(const ColumnList& columns) {
    // The length precedes the row, so the fields go to a writer of their own first, and
    // `WriteString` then adds the size.
    TableWriter body;
    for (size_t index = 0; index < columns.size(); ++index) {
        const uint32_t tag = TableFormat::TagOf(columns, index);
        std::visit([&](const auto* field) { body.WriteField(tag, *field); }, columns[index].field);
    }
    WriteString(body.Bytes());
}

void TableWriter::WriteUInt32(size_t value) {
    const auto word = static_cast<uint32_t>(value);
    mBytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

void TableWriter::WriteString(std::string_view text) {
    WriteUInt32(text.size());
    mBytes += text;
}

void TableWriter::WriteField(uint32_t tag, int value) {
    WriteUInt32(tag);
    // A negative value keeps its bits: -1 is stored as 0xFFFFFFFF and read back as -1.
    WriteUInt32(static_cast<uint32_t>(value));
}

void TableWriter::WriteField(uint32_t tag, const std::string& value) {
    WriteUInt32(tag);
    WriteString(value);
}

template <class T>
void TableWriter::WriteField(uint32_t tag, const std::vector<T>& list) {
    // An empty list writes nothing.
    for (const T& element : list) WriteField(tag, element);
}

}  // namespace CorvaneTable
