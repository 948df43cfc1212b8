/*
 * Computes a checksum byte by byte with a table of 256 entries. The constructor picks the table,
 * `Add` folds bytes into `mState`, and `Result` returns the complement without changing the state,
 * so more bytes can follow.
 */
#include "assets/update/CRC32.h"

#include <bit>

namespace brevan {

static_assert(std::endian::native == std::endian::little, "Not supported on Big Endian processors");

CRC32::CRC32(uint32_t polynomial, uint32_t seed) : mState(seed) {
    // Built once and shared; any other polynomial gets a new table for each object.
    static const std::shared_ptr<const Table> kUsualTable = MakeTable(kPolynomial);
    mTable = polynomial == kPolynomial ? kUsualTable : MakeTable(polynomial);
}

void CRC32::Add(std::string_view bytes) {
    const Table& table = *mTable;
    // The cast keeps the low 8 bits, so even a negative `char` gives an index from 0 to 255.
    for (const char byte : bytes) mState = (mState >> 8) ^ table[static_cast<uint8_t>(mState ^ byte)];
}

std::string CRC32::Hash() const {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(Result() >> shift);
    return bytes;
}

uint32_t CRC32::Compute(uint32_t polynomial, uint32_t seed, std::string_view buffer) {
    CRC32 crc(polynomial, seed);
    crc.Add(buffer);
    return crc.Result();
}

std::shared_ptr<const CRC32::Table> CRC32::MakeTable(uint32_t polynomial) {
    const auto table = std::make_shared<Table>();
    for (uint32_t byte = 0; byte < table->size(); ++byte) {
        uint32_t entry = byte;
        // For 0x80, seven shifts leave 1 and the eighth gives the polynomial itself.
        for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? polynomial : 0);
        (*table)[byte] = entry;
    }
    return table;
}

}  // namespace brevan
