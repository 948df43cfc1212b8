/*
 * Holds the current set of tables behind the lookups. Loading from a bundle and from disk both end
 * in `InitTableByStream`, which replaces the whole set. The lookups return pointers straight into
 * that set, so callers must not keep them across another load.
 */
#include "framework/table/TableManager.h"

#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "framework/core/LogManager.h"
#include "framework/res/AssetLoader.h"
#include "framework/table/Table.h"
#include "framework/table/TableReader.h"

namespace Corvane::Table::TableManager {
namespace {

// Empty until the first parse begins, not until one succeeds: after a malformed file it holds the
// rows read before the error.
std::optional<CorvaneTable::Table> mTableInstance;

}  // namespace

void LoadTableFromBundle(const std::string& tablePath, Action tableLoaded,
                         std::function<void(const std::string& reason)> failed) {
    // The callback copies the path and both functions, since the load may finish after this call
    // has returned.
    AssetLoader::LoadAssetAsync<TextAsset>(tablePath, [=](const std::shared_ptr<TextAsset>& file) {
        if (!file) {
            if (failed) failed("Cannot load " + tablePath);
            return;
        }
        try {
            InitTableByStream(file->bytes);
        } catch (const DataError& failure) {
            if (failed) failed(failure.what());
            // `failed` has already run, so the reason is reported before the exception travels on,
            // and `tableLoaded` is not reached.
            throw;
        }
        // Stays outside the `try`, so a `DataError` thrown by `tableLoaded` itself is not reported
        // as a bad table file.
        if (tableLoaded) tableLoaded();
    });
}

void InitTableByStream(std::string_view bytes) {
    TableReader reader(bytes);
    try {
        // `emplace` destroys the former tables before parsing starts, so they are gone even if the
        // new bytes turn out malformed.
        mTableInstance.emplace().Deserialize(reader);
    } catch (const DataError& failure) {
        LogManager::LogError("加载表配置出错,检查表配置:", failure.what());
        throw;
    }
}

void LoadTableInEditor(const std::string& tablePath) {
    const std::optional<std::string> bytes = Files::Read(tablePath);
    if (!bytes) throw DataError("Cannot read " + tablePath);
    InitTableByStream(*bytes);
}

// Each table answers as a whole, `Get<Table>()`, and by key, `Get<Table>ByID(key)`.
#define TABLE_LOOKUPS(Table, Rows, KeyParam)                     \
    const RowMap<Tab_##Table>* Get##Table() {                    \
        return mTableInstance ? &mTableInstance->Rows : nullptr; \
    }                                                            \
    const Tab_##Table* Get##Table##ByID(KeyParam key) {          \
        const RowMap<Tab_##Table>* rows = Get##Table();          \
        return rows ? rows->Find(key) : nullptr;                 \
    }

TABLE_LOOKUPS(Abtest, AbtestByABTestName, const std::string&)
TABLE_LOOKUPS(Activity, ActivityById, int)
TABLE_LOOKUPS(Challengelevel, ChallengelevelById, const std::string&)
TABLE_LOOKUPS(Gameconfig, GameconfigById, int)
TABLE_LOOKUPS(Goldenrush, GoldenrushById, int)
TABLE_LOOKUPS(I18n, I18nById, const std::string&)
TABLE_LOOKUPS(Levelconfig, LevelconfigById, int)
TABLE_LOOKUPS(Levelgenconfig, LevelgenconfigById, int)
TABLE_LOOKUPS(LoongRush, LoongRushById, int)
TABLE_LOOKUPS(LoongRushAiconfig, LoongRushAiconfigById, int)
TABLE_LOOKUPS(NameBank, NameBankById, int)
TABLE_LOOKUPS(Pass, PassById, int)
TABLE_LOOKUPS(Themeconfig, ThemeconfigById, int)
TABLE_LOOKUPS(Weeklytask, WeeklytaskById, int)

#undef TABLE_LOOKUPS

}  // namespace Corvane::Table::TableManager
