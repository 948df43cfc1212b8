/// Chance. The sequence of a seed is the same on every machine, so generated content is too.
#pragma once

#include <cstdint>

namespace engine {

/// A small, fast uniform generator (SplitMix64); also usable with the standard algorithms.
class Random {
public:
    using result_type = uint64_t;

    explicit Random(uint64_t seed) : mState(seed) {}

    /// The calling thread's generator, seeded by the system unless someone assigns a seeded one.
    static Random& Shared();
    /// A second stream for purely visual chance, so that particles never change a deal.
    static Random& Cosmetic();

    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1).
    double Unit();

    uint64_t operator()();
    static constexpr uint64_t min() { return 0; }
    static constexpr uint64_t max() { return UINT64_MAX; }

private:
    uint64_t mState;
};

}  // namespace engine
