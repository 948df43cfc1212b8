/*
 * Measures the curve once, in ten straight steps per segment, and keeps the running lengths. `At`
 * looks up a length in that table and converts it to a position for `Sample`.
 */
#include "engine/anim/CatmullRomPath.h"

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 10;
constexpr float kSamePoint = 1e-3f;

}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vec3>& points) : mLengths{0.0f} {
    for (const Vec3& point : points) {
        // The later of two close points stays, so its depth wins.
        if (!mPoints.empty() && Length(Vec2(point - mPoints.back())) < kSamePoint) mPoints.pop_back();
        mPoints.push_back(point);
    }
    const int samples = (static_cast<int>(mPoints.size()) - 1) * kSamplesPerSegment;
    Vec3 previous = mPoints.front();
    for (int i = 1; i <= samples; ++i) {
        const Vec3 point = Sample(static_cast<float>(i) / kSamplesPerSegment);
        mLengths.push_back(mLengths.back() + Length(Vec2(point - previous)));
        previous = point;
    }
}

Vec3 CatmullRomPath::At(float fraction) const {
    const float length = std::max(fraction, 0.0f) * mLengths.back();
    const auto after = std::upper_bound(mLengths.begin(), mLengths.end(), length);
    // Also the way out for a single point, for which `Sample` would have no segment.
    if (after == mLengths.end()) return mPoints.back();
    const auto before = after - 1;
    // `*after` exceeds `length`, so the divisor is positive. For lengths 0, 2, 5 and length 3 the
    // sample is 1 + 1/3.
    const float sample =
        static_cast<float>(before - mLengths.begin()) + (length - *before) / (*after - *before);
    return Sample(sample / kSamplesPerSegment);
}

Vec3 CatmullRomPath::Sample(float position) const {
    const size_t last = mPoints.size() - 1;
    // The last point belongs to the segment before it, with `t` at 1.
    const size_t i = std::min(static_cast<size_t>(position), last - 1);
    const float t = position - static_cast<float>(i);
    const Vec3 from = mPoints[i];
    const Vec3 to = mPoints[i + 1];
    const Vec3 chord = to - from;
    const Vec3 leaving = i == 0 ? chord : (to - mPoints[i - 1]) * 0.5f;
    const Vec3 arriving = i + 1 == last ? chord : (mPoints[i + 2] - from) * 0.5f;
    return from + chord * (t * t * (3.0f - 2.0f * t)) +
           (leaving * (1.0f - t) - arriving * t) * (t * (1.0f - t));
}

}  // namespace engine
