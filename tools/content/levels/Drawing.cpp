/*
 * Reads a layer drawn as text into tiles, checks it, and makes wider or taller variants of it.
 * Positions count in half tiles, x from the middle of the row and y from the top. Rows store y
 * relative to themselves; Tiles adds the row's offset and sorts, and the constructor's checks and
 * IsSymmetric rely on that order.
 */
#include "content/levels/Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace content {
namespace {

constexpr char kGap = '.';
constexpr std::string_view kRepeatMark = " *";

struct Mark {
    char letter;
    Relief relief;
    int drop;  ///< Half tiles below the row.
};

constexpr std::array kMarks = {Mark{'o', Relief::Trim, 0}, Mark{'+', Relief::Body, 0},
                               Mark{'#', Relief::Peak, 0}, Mark{'v', Relief::Trim, 1},
                               Mark{'V', Relief::Body, 1}};

std::vector<DrawnTile> ReadRow(const std::string& line, const engine::Value& source) {
    const int width = static_cast<int>(line.size());
    std::vector<DrawnTile> tiles;
    for (int at = 0; at < width; ++at) {
        // A gap takes one character, so a tile may sit half a tile off the grid of its neighbours.
        if (line[at] == kGap) continue;
        const auto mark =
            std::find_if(kMarks.begin(), kMarks.end(), [&](Mark m) { return m.letter == line[at]; });
        // At the last character, at + 1 reads the string's closing null, which equals no mark, so
        // a lone character fails.
        if (mark == kMarks.end() || line[at + 1] != line[at]) {
            source.Fail(fmt::format("\"{}\": a tile is two equal characters out of o + # v V", line));
        }
        // x is taken at the second character, which puts the middle at 0: "oooo" gives -1 and 1,
        // "oo" gives 0.
        ++at;
        tiles.push_back({{.y = mark->drop, .x = at - width / 2}, mark->relief});
    }
    return tiles;
}

}  // namespace

Drawing::Drawing(const engine::Value& text) {
    std::istringstream lines(text.AsString());
    size_t width = 0;
    for (std::string line; std::getline(lines, line);) {
        const bool repeats = line.ends_with(kRepeatMark);
        if (repeats) line.resize(line.size() - kRepeatMark.size());
        if (mRows.empty()) width = line.size();
        if (line.size() != width || width % 2 != 0) text.Fail("all rows need the same, even length");
        mRows.push_back({ReadRow(line, text), repeats});
    }

    const std::vector<DrawnTile> tiles = Tiles();
    if (tiles.empty()) text.Fail("the drawing is empty");
    if (Columns() > kMaxColumns || tiles.back().spot.y > (kMaxRows - 1) * kTileSpan) {
        text.Fail(fmt::format("a board has at most {} by {} tiles", kMaxColumns, kMaxRows));
    }
    for (auto a = tiles.begin(); a != tiles.end(); ++a) {
        for (auto b = tiles.begin(); b != a; ++b) {
            // b sorts before a, so the difference in y is never negative. A v right above an o is
            // one short of kTileSpan and fails.
            if (std::abs(a->spot.x - b->spot.x) < kTileSpan && a->spot.y - b->spot.y < kTileSpan) {
                text.Fail("a lowered tile overlaps the row below it");
            }
        }
    }
}

std::vector<DrawnTile> Drawing::Tiles() const {
    std::vector<DrawnTile> tiles;
    for (int row = 0; row < Rows(); ++row) {
        for (DrawnTile tile : mRows[row].tiles) {
            tile.spot.y += row * kTileSpan;
            tiles.push_back(tile);
        }
    }
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

int Drawing::Columns() const {
    int reach = 0;
    for (const DrawnTile& tile : Tiles()) reach = std::max(reach, std::abs(tile.spot.x));
    // Tiles at -3, -1, 1 and 3 reach 3 and make 4 columns. A lopsided drawing counts as wide as if
    // it were mirrored.
    return reach + 1;
}

bool Drawing::IsSymmetric() const {
    const std::vector<DrawnTile> tiles = Tiles();
    return std::all_of(tiles.begin(), tiles.end(), [&](DrawnTile tile) {
        // Relief must match too, since the search compares whole tiles.
        tile.spot.x = -tile.spot.x;
        return std::binary_search(tiles.begin(), tiles.end(), tile);
    });
}

bool Drawing::CanHeighten() const {
    return std::any_of(mRows.begin(), mRows.end(), [](const Row& row) { return row.repeats; });
}

Drawing Drawing::Widened() const {
    Drawing wider = *this;
    for (Row& row : wider.mRows) {
        std::vector<DrawnTile> tiles;
        for (const auto& [spot, relief] : row.tiles) {
            // A pair at -1 and 1 becomes -2, 0 and 2: only the right one fills the middle, so that
            // no tile comes twice. A tile at 0 splits into -1 and 1.
            if (spot.x <= 0) tiles.push_back({{spot.y, spot.x - 1}, relief});
            if (spot.x == 1) tiles.push_back({{spot.y, 0}, relief});
            if (spot.x >= 0) tiles.push_back({{spot.y, spot.x + 1}, relief});
        }
        row.tiles = std::move(tiles);
    }
    return wider;
}

Drawing Drawing::Heightened() const {
    Drawing taller = *this;
    taller.mRows.clear();
    for (const Row& row : mRows) {
        taller.mRows.push_back(row);
        // The copy is not marked, so heightening again adds one more row instead of doubling: 1,
        // 2, 3.
        if (row.repeats) taller.mRows.push_back({row.tiles});
    }
    return taller;
}

}  // namespace content
