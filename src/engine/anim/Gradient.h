/// Colours spread evenly from 0 to 1; a list of colours in templates.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// White when there are no colours.
inline Color SampleGradient(const std::vector<Color>& colors, float at) {
    if (colors.empty()) return kWhite;
    const float position = Clamp01(at) * static_cast<float>(colors.size() - 1);
    const auto i = static_cast<size_t>(position);
    return Lerp(colors[i], colors[std::min(i + 1, colors.size() - 1)], position - static_cast<float>(i));
}

}  // namespace engine
