/// Random numbers for the game's rules.
#pragma once

#include "framework/core/Namespaces.h"
#include "framework/time/TimeTool.h"

namespace Corvane::CommonUtils {

/// In [min, max), or `min` when they are equal. Throws when `min` is the greater.
int GetRandom(int min, int max);
/// In [0, 1).
double GetRandom();

/// A number in [0, 1) that looks random but is the same for everyone on that date.
double GetFixedRandom(const TimeTool::Date& date);
double GetFixedDouble(int seed);

}  // namespace Corvane::CommonUtils
