/*
 * Draws random numbers from the shared generator, and repeatable ones from a seed alone.
 */
#include "framework/utils/CommonUtils.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Corvane::CommonUtils {

int GetRandom(int min, int max) {
    if (min > max) throw std::invalid_argument("GetRandom: min is greater than max");
    return Random::Shared().Range(min, max);
}

double GetRandom() {
    return Random::Shared().Unit();
}

double GetFixedRandom(const TimeTool::Date& date) {
    constexpr int kSeedsPerYear = 380;
    constexpr int kSeedsPerMonth = 31;
    // With months 1 to 12 and days 1 to 31, the month and day add 32 to 403. That is a span of
    // 372, less than 380, so no two dates share a seed.
    return GetFixedDouble(date.Year * kSeedsPerYear + date.Month * kSeedsPerMonth + date.Day);
}

double GetFixedDouble(int seed) {
    const double scaled = std::sin(seed) * 10000.0;
    // Subtracting the floor keeps negative values in range too: -3.25 gives 0.75.
    return scaled - std::floor(scaled);
}

}  // namespace Corvane::CommonUtils
