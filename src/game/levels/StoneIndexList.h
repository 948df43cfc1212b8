/// A set of stones of one board, by their numbers in layout order. It is a bit mask, because dealing
/// asks "has any of these a kind?" some hundred thousand times for one board.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class StoneIndexList {
public:
    /// Well above the 144 tiles that a full set of kinds can cover.
    static constexpr int kCapacity = 192;

    StoneIndexList() = default;

    void Add(int stone) { mWords[stone / kWordBits] |= Bit(stone); }
    void Remove(int stone) { mWords[stone / kWordBits] &= ~Bit(stone); }
    bool Contains(int stone) const { return mWords[stone / kWordBits] & Bit(stone); }
    int Count() const {
        return std::popcount(mWords[0]) + std::popcount(mWords[1]) + std::popcount(mWords[2]);
    }
    bool IsEmpty() const { return !(mWords[0] | mWords[1] | mWords[2]); }
    bool Intersects(const StoneIndexList& other) const { return !(*this & other).IsEmpty(); }

    StoneIndexList operator&(const StoneIndexList& other) const {
        return {mWords[0] & other.mWords[0], mWords[1] & other.mWords[1], mWords[2] & other.mWords[2]};
    }
    StoneIndexList operator|(const StoneIndexList& other) const {
        return {mWords[0] | other.mWords[0], mWords[1] | other.mWords[1], mWords[2] | other.mWords[2]};
    }
    StoneIndexList operator-(const StoneIndexList& other) const {
        return {mWords[0] & ~other.mWords[0], mWords[1] & ~other.mWords[1], mWords[2] & ~other.mWords[2]};
    }
    // NOLINTNEXTLINE(modernize-use-nullptr): the linter misreads defaulted comparisons.
    auto operator<=>(const StoneIndexList&) const = default;

    /// Whether `test(stone)` holds for a member; they are tried in layout order.
    template <class Test>
    bool Any(Test&& test) const {
        for (int word = 0; word < kCapacity / kWordBits; ++word) {
            for (uint64_t bits = mWords[word]; bits; bits &= bits - 1) {
                if (test(word * kWordBits + std::countr_zero(bits))) return true;
            }
        }
        return false;
    }

    template <class Action>
    void ForEach(Action&& action) const {
        Any([&](int stone) {
            action(stone);
            return false;
        });
    }

private:
    static constexpr int kWordBits = 64;

    StoneIndexList(uint64_t low, uint64_t middle, uint64_t high) : mWords{low, middle, high} {}
    static uint64_t Bit(int stone) { return uint64_t{1} << (stone % kWordBits); }

    std::array<uint64_t, kCapacity / kWordBits> mWords{};
};

}  // namespace TileGame::Scripts
