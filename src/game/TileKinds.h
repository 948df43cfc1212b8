/// The 42 tile faces, the classes they fall into and the rule by which two of them match.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/constants/ConstDefine.h"

namespace TileGame::Scripts {

/// 1-9 dots, 10-18 bamboos, 19-27 characters, 28-31 winds, 32-34 dragons, 35-38 seasons, 39-42 flowers.
using TileKind = int16_t;
/// The last kind; they run from 1.
inline constexpr TileKind kLastKind = 42;
/// One kind for each stone of a layout, in layout order.
using TileKinds = std::vector<TileKind>;

enum class ClearType {
    All = -1,  ///< Any class; used by the weekly tasks.
    None = 0,
    Bamboo = 1,
    Dot = 2,
    Dragon = 3,
    Char = 4,
    Flower = 5,
    Season = 6,
    Wind = 7,
};

/// The class of a kind; None outside 1 to 42.
constexpr ClearType ClearTypeOf(int kind) {
    if (kind < 1) return ClearType::None;
    if (kind <= 9) return ClearType::Dot;
    if (kind <= 18) return ClearType::Bamboo;
    if (kind <= 27) return ClearType::Char;
    if (kind <= 31) return ClearType::Wind;
    if (kind <= 34) return ClearType::Dragon;
    if (kind <= 38) return ClearType::Season;
    if (kind <= 42) return ClearType::Flower;
    return ClearType::None;
}

constexpr bool IsSeason(int kind) {
    return ClearTypeOf(kind) == ClearType::Season;
}

constexpr bool IsFlower(int kind) {
    return ClearTypeOf(kind) == ClearType::Flower;
}

/// Any season matches any season and any flower any flower; every other kind matches only itself.
constexpr bool KindsMatch(int a, int b) {
    return a == b || (IsSeason(a) && IsSeason(b)) || (IsFlower(a) && IsFlower(b));
}

/// The kind that stands for everything that matches `kind`: a placeholder for a season or a flower.
constexpr TileKind ClassOf(TileKind kind) {
    if (IsSeason(kind)) return ConstDefine::SEASON_TYPES_TAKEPLACE;
    return IsFlower(kind) ? ConstDefine::PLANT_TYPES_TAKEPLACE : kind;
}

}  // namespace TileGame::Scripts
