/*
 * Designs the numbered levels, a challenge for each day of the year and the guide boards. The
 * curve sets size and hardness, a hand-made drawing or the catalogue gives the board, and the
 * hardness then shapes the generator's settings. Days are also dealt here, levels are not. Levels
 * and days draw on one catalogue, whose stock shrinks with each take, so the order of the calls
 * decides which board goes where.
 */
#include "content/levels/LevelSet.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "content/levels/Curve.h"
#include "engine/core/Files.h"
#include "game/levels/KindList.h"
#include "game/levels/MahjongGenerator.h"

namespace content {
namespace {

using namespace TileGame::Scripts;

// February has 29 days, so leap years are covered: 366 days in all.
constexpr std::array kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Value ReadYaml(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw DataError("cannot read " + path);
    return Value::FromYaml(*text, path);
}

std::vector<Motif> ReadMotifs(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".yaml") paths.push_back(file.path());
    }
    // The file system lists files in no fixed order, and the catalogue's random draws fall to the
    // motifs in the order given.
    std::sort(paths.begin(), paths.end());

    std::vector<Motif> motifs;
    for (const std::string& path : paths) {
        const Value drawings = ReadYaml(path);
        for (const auto& [name, drawing] : drawings.AsMap()) motifs.emplace_back(name, drawing);
    }
    return motifs;
}

/// A board drawn in full, one drawing for each layer.
Shape ReadShape(const Value& drawings) {
    Shape shape;
    for (const Value& drawing : drawings.AsList()) {
        Shape::Layer& layer = shape.layers.emplace_back();
        for (const DrawnTile& tile : Drawing(drawing).Tiles()) layer.push_back(tile.spot);
    }
    return shape;
}

DesignedLevel DesignLevel(int level, const Value& handMade, Catalogue& catalogue) {
    const Curve::Demand demand = Curve::OfLevel(level);
    const Value* drawn = handMade.Find(fmt::format("level-{}", level));
    // A hand-made board takes nothing from the catalogue and may differ from the demanded size;
    // its hardness still follows the curve.
    Board board = drawn ? Board{"hand-made", ReadShape(*drawn)} : catalogue.Take(demand.tileCount);
    // Worked out before the return, which moves the board away.
    GenLevelConfig config =
        Curve::Parameters(board.shape.ToLevel(), demand.hardness, KindList::KindLimit(level, false));
    return {std::move(board), std::move(config)};
}

DesignedDay DesignDay(int month, int day, Catalogue& catalogue) {
    const Curve::Demand demand = Curve::OfDay(month, day);
    DesignedDay designed{{catalogue.Take(demand.tileCount)}, fmt::format("0000{:02}{:02}", month, day)};
    const Level layout = AsPlayed(designed.board.shape);
    designed.config = Curve::Parameters(layout, demand.hardness, KindList::KindLimit(0, true));
    designed.config.IsDailyLevel = true;

    MahjongGenerator generator;
    generator.SetCurLevelConfig(designed.config);
    // Each date has its own seed, 307 for 7 March, so what the generator draws from the shared
    // source does not depend on the days dealt before.
    Random::Shared() = Random(month * 100 + day);
    Deal deal = generator.GenerateLevelTypeListMustWin(0, layout);
    // One day that cannot be dealt stops the whole design, so no day is left without its kinds.
    if (deal.status != Deal::kDealt) {
        throw DataError(fmt::format("the {} of day {} cannot be dealt", designed.board.motif, designed.id));
    }
    designed.kinds = std::move(deal.kinds);
    return designed;
}

}  // namespace

LevelSet LevelSet::Design(const std::string& levelsFolder) {
    const Value handMade = ReadYaml(levelsFolder + "/tutorials.yaml");
    Catalogue catalogue(ReadMotifs(levelsFolder + "/motifs"));

    LevelSet set;
    for (int level = 1; level <= ConstDefine::CUR_MAX_LEVEL; ++level) {
        set.levels.push_back(DesignLevel(level, handMade, catalogue));
    }
    for (int month = 1; month <= std::ssize(kDaysInMonth); ++month) {
        for (int day = 1; day <= kDaysInMonth[month - 1]; ++day)
            set.days.push_back(DesignDay(month, day, catalogue));
    }
    // Guides are numbered from 1 without gaps: given guide-1, guide-2 and guide-4, the last is not
    // read.
    while (const Value* guide = handMade.Find(fmt::format("guide-{}", set.guides.size() + 1))) {
        set.guides.push_back(ReadShape(*guide));
    }
    return set;
}

Level AsPlayed(const Shape& shape) {
    Level layout = shape.ToLevel();
    layout.SortStones();
    return layout;
}

}  // namespace content
