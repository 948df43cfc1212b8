// A version list of a content update, the virtual disk, which keeps its records in the same form, and an
// over-the-air bundle list.

#include <cstdint>
#include <string>

#include "assets/update/VDisk.h"
#include "assets/update/VFile.h"
#include "assets/update/ota/BundleFamily.h"
#include "engine/core/Value.h"
#include "fuzz/TempFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("ver", data, size);
    try {
        brevan::RecordReader reader(path);
        reader.ReadInt32();
        reader.ReadRecords();
    } catch (const engine::DataError&) {
    }
    try {
        brevan::VDisk disk;
        disk.Load(path);
    } catch (const engine::DataError&) {
    }
    try {
        brevan::BundleFamily::ReadList(engine::Value::FromJson({reinterpret_cast<const char*>(data), size}));
    } catch (const engine::DataError&) {
    }
    return 0;
}
