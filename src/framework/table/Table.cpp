/*
 * Turns a table file into row maps and back. Both directions go through `ForEachTable`, so a table
 * is written and recognized under the same name, and its rows supply their fields through
 * `Columns`.
 */
#include "framework/table/Table.h"

#include "framework/table/TableFormat.h"
#include "framework/table/TableReader.h"
#include "framework/table/TableWriter.h"

namespace CorvaneTable {
namespace {

template <class Row>
void ReadRows(TableReader& reader, RowMap<Row>& rows) {
    for (uint32_t count = reader.ReadUInt32(); count > 0; --count) {
        Row row;
        reader.ReadStruct(row.Columns());
        rows.Put(std::move(row));
    }
}

}  // namespace

void Table::Deserialize(TableReader& reader) {
    reader.ReadHeader();
    for (uint32_t tag = 0; reader.ReadTag(tag);) {
        if (tag != TableFormat::kTableTag) continue;
        const std::string storedName = reader.ReadString();
        bool known = false;
        ForEachTable([&](std::string_view name, auto& rows) {
            if (name != storedName) return;
            known = true;
            ReadRows(reader, rows);
        });
        // The name is already consumed, so the skip starts at the row count and passes over each
        // row by its length.
        if (!known) reader.SkipField(tag);
    }
}

void Table::ResetData() {
    *this = {};
}

std::string Serialize(Table tables) {
    TableWriter writer;
    writer.WriteHeader();
    tables.ForEachTable([&](std::string_view name, const auto& rows) {
        writer.BeginTable(name, rows.size());
        // `Columns` is not const, because it hands out pointers into the row, hence the copy.
        for (auto row : rows) writer.WriteStruct(row.Columns());
    });
    return writer.Bytes();
}

}  // namespace CorvaneTable
