// The configuration-table file, as the loading page reads it.

#include <cstdint>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/table/Table.h"
#include "framework/table/TableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CorvaneTable::TableReader reader({reinterpret_cast<const char*>(data), size});
    CorvaneTable::Table tables;
    // Malformed bytes may end in a DataError, which counts as a proper refusal; any other
    // exception leaves the function and stops the fuzzer as a finding.
    try {
        tables.Deserialize(reader);
    } catch (const engine::DataError&) {
    }
    return 0;
}
