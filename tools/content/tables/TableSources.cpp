/*
 * Adds the rows of a folder's CSV files to the tables that the files are named after, and
 * serialises the result. Each file is read line by line: the first line that counts is the header,
 * and every later one is split into cells, parsed into a fresh row by column name and stored under
 * its key. Helpers throw a DataError that says only what is wrong; ForEachRow adds the path and
 * line.
 */
#include "TableSources.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Value.h"

namespace content {
namespace {

using CorvaneTable::ColumnList;
using engine::DataError;
using Cells = std::vector<std::string>;

// Returns at least one cell, and a comma at the end opens another, empty one. Quotes must close on
// the same line, so a cell cannot contain a line break.
Cells SplitCells(std::string_view line) {
    Cells cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // The first quote of a pair has just closed the quoted part; the second adds the
            // character and opens it again. `"a""b"` thus gives a"b, while `""` remains an empty
            // cell.
            if (!quoted && i > 0 && line[i - 1] == '"') cells.back() += '"';  // A doubled quote.
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    if (quoted) throw DataError("a quote is not closed");
    return cells;
}

void Parse(const std::string& cell, std::string& field) {
    field = cell;
}

void Parse(const std::string& cell, int& field) {
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, field);
    // The number must fill the whole cell, so a stray space, a plus sign or a fraction is refused,
    // as is a value too large for an int.
    if (error != std::errc() || stop != end) throw DataError(fmt::format("\"{}\" is not an integer", cell));
}

// `1|2|3` gives three elements, and a single `|` at the end adds none. The overloads for strings
// and integers have to stay above this template, which would not find them further down.
template <class T>
void Parse(const std::string& cell, std::vector<T>& list) {
    std::istringstream elements(cell);
    for (std::string element; std::getline(elements, element, '|');) Parse(element, list.emplace_back());
}

void FillRow(const Cells& header, const Cells& cells, const ColumnList& columns) {
    if (cells.size() != header.size()) {
        throw DataError(fmt::format("{} cells under {} columns", cells.size(), header.size()));
    }
    for (size_t i = 0; i < header.size(); ++i) {
        const auto named = [&](const auto& column) { return header[i] == column.name; };
        const auto column = std::find_if(columns.begin(), columns.end(), named);
        if (column == columns.end()) throw DataError(fmt::format("unknown column \"{}\"", header[i]));
        // An empty cell leaves the field at the row's default, just as a column missing from the
        // header does. The type of the field selects the Parse overload.
        if (!cells[i].empty()) std::visit([&](auto* field) { Parse(cells[i], *field); }, column->field);
    }
}

/// Calls `addRow(header, cells)` for each row, and puts the place in front of any failure.
void ForEachRow(const std::string& path, const std::function<void(const Cells&, const Cells&)>& addRow) {
    const std::optional<std::string> text = engine::Files::Read(path);
    if (!text) throw DataError(path + ": cannot be read");
    std::istringstream lines(*text);
    Cells header;
    std::string line;
    // Skipped lines are counted too, so the number in a message matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // SplitCells never returns an empty list, so this holds only until the header has been
            // read.
            if (header.empty()) {
                header = SplitCells(line);
            } else {
                addRow(header, SplitCells(line));
            }
        } catch (const DataError& failure) {
            throw DataError(fmt::format("{}:{}: {}", path, number, failure.what()));
        }
    }
}

template <class Row>
void ReadSource(const std::string& path, CorvaneTable::RowMap<Row>& rows) {
    ForEachRow(path, [&](const Cells& header, const Cells& cells) {
        Row row;
        FillRow(header, cells, row.Columns());
        // The key is known only once the row is filled. The map may already hold rows from before
        // this file, and repeating one of their keys fails as well.
        if (rows.Find(row.Key())) throw DataError(fmt::format("key {} is repeated", row.Key()));
        rows.Put(std::move(row));
    });
}

}  // namespace

void ReadTableSources(const std::string& folder, CorvaneTable::Table& tables) {
    if (!std::filesystem::exists(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".csv") continue;
        bool known = false;
        tables.ForEachTable([&](std::string_view name, auto& rows) {
            // Leaves only this callback; the loop over the tables goes on, hence the flag.
            if (name != path.stem().string()) return;
            known = true;
            ReadSource(path.string(), rows);
        });
        if (!known) throw DataError(path.string() + ": there is no table of this name");
    }
}

// The rows are taken by value because the sources are merged into them and the result is then
// moved into the serialiser. A key that is both generated and in a CSV file throws.
std::string BuildTableFile(const std::string& folder, CorvaneTable::Table generatedRows) {
    ReadTableSources(folder, generatedRows);
    return CorvaneTable::Serialize(std::move(generatedRows));
}

}  // namespace content
