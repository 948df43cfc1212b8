// The step that turns the drawings under content/levels into layout files and table rows.

#include <fmt/core.h>

#include <future>

#include "content/Steps.h"
#include "content/levels/LevelSet.h"
#include "framework/cipher/RC4.h"
#include "framework/constants/PathDefine.h"
#include "framework/table/TableReader.h"

namespace content {
namespace {

using namespace TileGame::Scripts;

// Stated as a number so that the guide files can be listed without designing the set; guides
// beyond this count get no file.
constexpr int kGuideStages = 3;

// Serves both tables, whose rows share these field names. `Id` takes its type from the row, so the
// same code accepts a running number or a day's text. Fields not named here keep their defaults
// until the caller fills them.
template <class Row>
Row MakeRow(decltype(Row::Id) id, const GenLevelConfig& config) {
    const auto list = [](CountRange range) { return std::vector{range.min, range.max}; };
    return {
        .Id = std::move(id),
        .TypeCount4 = list(config.TypeCount4),
        .DiffParam = config.DiffParam,
        .DisChoosePercent = list(config.DisChoosePercent),
        .SplitPercent = config.SplitPercent,
        .SameUpDownPercent = config.SameUpDownPercent,
        .SameLeftRightPercent = config.SameLeftRightPercent,
        .StartPairRange = list(config.StartPairRange),
    };
}

std::string SerializeRows(const LevelSet& set) {
    CorvaneTable::Table tables;
    int number = 0;
    for (const DesignedLevel& level : set.levels) {
        tables.LevelconfigById.Put(MakeRow<Tab_Levelconfig>(++number, level.config));
    }
    // Days count from 1 again, in step with `index + 1` in their file names: the first day gets
    // `LevelId` 1 and its layout goes to 1.json.
    number = 0;
    for (const DesignedDay& day : set.days) {
        auto row = MakeRow<Tab_Challengelevel>(day.id, day.config);
        row.LevelId = ++number;
        row.LevelData.assign(day.kinds.begin(), day.kinds.end());
        tables.ChallengelevelById.Put(std::move(row));
    }
    return Serialize(std::move(tables));
}

}  // namespace

void BuildLevels(Build& build) {
    // Covers the drawings and the code that shapes the result, down to the random numbers. Code
    // that newly affects a board must be listed here, or the cache goes on serving boards made
    // before it changed.
    const Key design =
        build.CodeKey({"content/levels", "tools/content/levels", "src/game/levels", "src/game/TileKinds.h",
                       "src/framework/constants/ConstDefine.h", "src/framework/utils/CorvaneAPIExtension.cpp",
                       "src/engine/core/Random.cpp"});
    // Designed only when the cache lacks something.
    const std::shared_future<LevelSet> set =
        std::async(std::launch::deferred, LevelSet::Design, build.ProjectFolder() + "/content/levels");

    // On a cache hit the rows come back as bytes and nothing is designed. Reading them into the
    // tables also yields the counts used below, so that listing the files does not need the set
    // either.
    const std::string rows =
        build.Results().Get(design.With("rows"), [&] { return SerializeRows(set.get()); });
    TableReader reader(rows);
    build.tables.Deserialize(reader);

    const Value keyPieces = build.Source("config/settings.yaml").Yaml()["levels"];
    const std::string& keyPre = keyPieces["rc4KeyPre"].AsString();
    const std::string& keyBack = keyPieces["rc4KeyBack"].AsString();
    const auto addFiles = [&](std::string_view folder, size_t count, bool isEnciphered, auto shapeAt) {
        build.ForEachIndex(count, [&](size_t index) {
            // The cipher key holds the layout's number, so index 0 is enciphered with `keyPre`,
            // "1" and `keyBack`. It is part of the cache key too, so new key pieces in the
            // settings remake the files.
            const std::string key = fmt::format("{}{}{}", keyPre, index + 1, keyBack);
            build.AddCached(fmt::format("{}{}.json", folder, index + 1), AssetTypes::kText, design.With(key),
                            [&] {
                                // `shapeAt` asks for the set, so it is called only here, where the
                                // cache has no such file.
                                const std::string json = shapeAt(index).ToLevel().ToJson();
                                return isEnciphered ? Tools::RC4::Encrypt(key, json) : json;
                            });
        });
    };
    addFiles(PathDefine::LEVEL_CFG_PATH, build.tables.LevelconfigById.size(), true,
             [&](size_t index) { return set.get().levels.at(index).board.shape; });
    addFiles(PathDefine::DAILY_LEVEL_CFG_PATH, build.tables.ChallengelevelById.size(), true,
             [&](size_t index) { return set.get().days.at(index).board.shape; });
    addFiles(PathDefine::GUIDE_LEVEL_CFG_PATH, kGuideStages, false,
             [&](size_t index) { return set.get().guides.at(index); });
}

}  // namespace content
