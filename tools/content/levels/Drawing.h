/// One layer of tiles drawn as text, two characters to a tile. docs/levels.md explains the notation.
#pragma once

#include <vector>

#include "content/levels/Shape.h"
#include "engine/core/Value.h"

namespace content {

/// How high tiles may be piled on a spot.
enum class Relief { Trim = 1, Body = 2, Peak = 3 };

struct DrawnTile {
    Spot spot;
    Relief relief = Relief::Trim;

    // NOLINTNEXTLINE(modernize-use-nullptr): the linter misreads defaulted comparisons.
    auto operator<=>(const DrawnTile&) const = default;
};

class Drawing {
public:
    /// Throws a `DataError` that names the file and line of a malformed drawing.
    explicit Drawing(const engine::Value& text);

    /// In the order of `Spot`.
    std::vector<DrawnTile> Tiles() const;
    int Columns() const;
    int Rows() const { return static_cast<int>(mRows.size()); }
    bool IsSymmetric() const;
    bool CanHeighten() const;

    /// One tile wider: both halves move outward and the middle is filled in.
    Drawing Widened() const;
    /// With every row marked `*` drawn once more.
    Drawing Heightened() const;

private:
    struct Row {
        std::vector<DrawnTile> tiles;  ///< Their y counts from this row.
        bool repeats = false;
    };

    std::vector<Row> mRows;
};

}  // namespace content
