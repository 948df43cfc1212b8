/*
 * Steps a 64-bit counter per generator and scrambles it into whole numbers, fractions and ranges.
 * Both ranges draw through operator(), so a non-empty integer range moves the state by one step
 * and an empty one leaves the sequence where it was.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

Random& Random::Shared() {
    thread_local Random shared = [] {
        std::random_device device;
        return Random((uint64_t{device()} << 32) | device());
    }();
    return shared;
}

Random& Random::Cosmetic() {
    thread_local Random cosmetic(1);
    return cosmetic;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Against 64 bits, the bias of the remainder is below 2^-32.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>((*this)() % span));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * Unit());
}

double Random::Unit() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>((*this)() >> 11) * 0x1p-53;
}

uint64_t Random::operator()() {
    uint64_t z = mState += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

}  // namespace engine
