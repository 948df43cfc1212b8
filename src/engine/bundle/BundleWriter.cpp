/*
 * Packs each payload when it is added, keeps the frames sorted by name, and joins signature, index
 * and frames only when the bytes are asked for.
 */
#include "engine/bundle/BundleWriter.h"

#include "engine/bundle/BundleFormat.h"
#include "engine/core/Value.h"

namespace engine {

void BundleWriter::Add(const std::string& name, std::string_view type, std::string_view payload) {
    AddPacked(name, type, BundleFormat::Pack(payload));
}

void BundleWriter::AddPacked(const std::string& name, std::string_view type, std::string frame) {
    if (!mEntries.emplace(name, Entry{std::string(type), std::move(frame)}).second) {
        throw DataError("two assets of one bundle are named " + name);
    }
}

std::string BundleWriter::Bytes() const {
    Value::List rows;
    for (const auto& [name, entry] : mEntries) {
        rows.emplace_back(
            Value::List{name, entry.type, entry.frame.size(), BundleFormat::UnpackedSize(entry.frame)});
    }
    const std::string index = BundleFormat::Pack(Value(std::move(rows)).ToCbor());

    std::string bytes(BundleFormat::kSignature);
    // Lowest byte first: a length of 300 becomes 44, 1, 0, 0.
    for (size_t i = 0; i < BundleFormat::kLengthSize; ++i)
        bytes += static_cast<char>(index.size() >> (8 * i));
    bytes += index;
    // The index holds lengths but no positions, so the frames must follow in the order of its
    // rows.
    for (const auto& [name, entry] : mEntries) bytes += entry.frame;
    return bytes;
}

}  // namespace engine
