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

std::optional<CorvaneTable::Table> mTableInstance;

template <class Row>
const Row* RowIn(const RowMap<Row>* rows, const typename RowMap<Row>::Key& key) {
    return rows ? rows->Find(key) : nullptr;
}

}  // namespace

void LoadTableFromBundle(const std::string& tablePath, Action tableLoaded,
                         std::function<void(const std::string& reason)> failed) {
    AssetLoader::LoadAssetAsync<TextAsset>(tablePath, [=](const std::shared_ptr<TextAsset>& file) {
        if (!file) {
            if (failed) failed("Cannot load " + tablePath);
            return;
        }
        try {
            InitTableByStream(file->bytes);
        } catch (const DataError& failure) {
            if (failed) failed(failure.what());
            throw;
        }
        if (tableLoaded) tableLoaded();
    });
}

void InitTableByStream(std::string_view bytes) {
    TableReader reader(bytes);
    try {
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

const Tab_Abtest* GetAbtestByID(const std::string& key) {
    return RowIn(GetAbtest(), key);
}

const RowMap<Tab_Abtest>* GetAbtest() {
    return mTableInstance ? &mTableInstance->AbtestByABTestName : nullptr;
}

const Tab_Activity* GetActivityByID(int key) {
    return RowIn(GetActivity(), key);
}

const RowMap<Tab_Activity>* GetActivity() {
    return mTableInstance ? &mTableInstance->ActivityById : nullptr;
}

const Tab_Challengelevel* GetChallengelevelByID(const std::string& key) {
    return RowIn(GetChallengelevel(), key);
}

const RowMap<Tab_Challengelevel>* GetChallengelevel() {
    return mTableInstance ? &mTableInstance->ChallengelevelById : nullptr;
}

const Tab_Gameconfig* GetGameconfigByID(int key) {
    return RowIn(GetGameconfig(), key);
}

const RowMap<Tab_Gameconfig>* GetGameconfig() {
    return mTableInstance ? &mTableInstance->GameconfigById : nullptr;
}

const Tab_Goldenrush* GetGoldenrushByID(int key) {
    return RowIn(GetGoldenrush(), key);
}

const RowMap<Tab_Goldenrush>* GetGoldenrush() {
    return mTableInstance ? &mTableInstance->GoldenrushById : nullptr;
}

const Tab_I18n* GetI18nByID(const std::string& key) {
    return RowIn(GetI18n(), key);
}

const RowMap<Tab_I18n>* GetI18n() {
    return mTableInstance ? &mTableInstance->I18nById : nullptr;
}

const Tab_Levelconfig* GetLevelconfigByID(int key) {
    return RowIn(GetLevelconfig(), key);
}

const RowMap<Tab_Levelconfig>* GetLevelconfig() {
    return mTableInstance ? &mTableInstance->LevelconfigById : nullptr;
}

const Tab_Levelgenconfig* GetLevelgenconfigByID(int key) {
    return RowIn(GetLevelgenconfig(), key);
}

const RowMap<Tab_Levelgenconfig>* GetLevelgenconfig() {
    return mTableInstance ? &mTableInstance->LevelgenconfigById : nullptr;
}

const Tab_LoongRush* GetLoongRushByID(int key) {
    return RowIn(GetLoongRush(), key);
}

const RowMap<Tab_LoongRush>* GetLoongRush() {
    return mTableInstance ? &mTableInstance->LoongRushById : nullptr;
}

const Tab_LoongRushAiconfig* GetLoongRushAiconfigByID(int key) {
    return RowIn(GetLoongRushAiconfig(), key);
}

const RowMap<Tab_LoongRushAiconfig>* GetLoongRushAiconfig() {
    return mTableInstance ? &mTableInstance->LoongRushAiconfigById : nullptr;
}

const Tab_NameBank* GetNameBankByID(int key) {
    return RowIn(GetNameBank(), key);
}

const RowMap<Tab_NameBank>* GetNameBank() {
    return mTableInstance ? &mTableInstance->NameBankById : nullptr;
}

const Tab_Pass* GetPassByID(int key) {
    return RowIn(GetPass(), key);
}

const RowMap<Tab_Pass>* GetPass() {
    return mTableInstance ? &mTableInstance->PassById : nullptr;
}

const Tab_Themeconfig* GetThemeconfigByID(int key) {
    return RowIn(GetThemeconfig(), key);
}

const RowMap<Tab_Themeconfig>* GetThemeconfig() {
    return mTableInstance ? &mTableInstance->ThemeconfigById : nullptr;
}

const Tab_Weeklytask* GetWeeklytaskByID(int key) {
    return RowIn(GetWeeklytask(), key);
}

const RowMap<Tab_Weeklytask>* GetWeeklytask() {
    return mTableInstance ? &mTableInstance->WeeklytaskById : nullptr;
}

}  // namespace Corvane::Table::TableManager
