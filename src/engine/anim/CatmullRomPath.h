/// A smooth curve through points, measured so that it can be travelled at an even pace.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath {
public:
    /// At least one point; one that repeats the point before it is dropped.
    explicit CatmullRomPath(const std::vector<Vec3>& points);

    /// The point at a fraction of the length, from 0 to 1. Depth does not count as length, since
    /// moving in depth cannot be seen.
    Vec3 At(float fraction) const;

private:
    /// `position` counts points: 1.5 is between the second and the third.
    Vec3 Sample(float position) const;

    std::vector<Vec3> mPoints;
    std::vector<float> mLengths;  // From the start to each sample.
};

}  // namespace engine
