/// The CRC-32 of zlib and PNG, fed piece by piece.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brevan {

class CRC32 {
public:
    static constexpr uint32_t kPolynomial = 0xEDB88320;  ///< Reflected.
    static constexpr uint32_t kSeed = 0xFFFFFFFF;

    explicit CRC32(uint32_t polynomial = kPolynomial, uint32_t seed = kSeed);

    void Add(std::string_view bytes);
    uint32_t Result() const { return ~mState; }
    /// The result as four bytes, the most significant first.
    std::string Hash() const;

    static uint32_t Compute(std::string_view buffer) { return Compute(kSeed, buffer); }
    static uint32_t Compute(uint32_t seed, std::string_view buffer) {
        return Compute(kPolynomial, seed, buffer);
    }
    static uint32_t Compute(uint32_t polynomial, uint32_t seed, std::string_view buffer);

private:
    using Table = std::array<uint32_t, 256>;

    static std::shared_ptr<const Table> MakeTable(uint32_t polynomial);

    std::shared_ptr<const Table> mTable;
    uint32_t mState;
};

}  // namespace brevan
