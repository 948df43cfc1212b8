/// Turns the table sources into the table file.
///
/// A source is `<table>.csv`: a header row of column names, then one row to a line. A list is its elements
/// joined by "|"; a cell with a comma goes in double quotes; a line starting with "#" is a comment. Empty
/// cells and columns left out keep their defaults.
#pragma once

#include <string>

#include "framework/table/Table.h"

namespace content {

/// Adds the rows of every source in `folder`. Throws `DataError`, naming file and line, for an unknown
/// table or column, a malformed cell or a repeated key.
void ReadTableSources(const std::string& folder, CorvaneTable::Table& tables);

/// The bytes of the table file: the rows made by other steps (texts, levels) plus those of the sources.
std::string BuildTableFile(const std::string& folder, CorvaneTable::Table generatedRows = {});

}  // namespace content
