/// Loads the configuration tables once at start-up and answers every lookup.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "framework/table/RowMap.h"
#include "framework/table/TableRows.h"

namespace Corvane::Table::TableManager {

/// Loads in the background. When the file is missing or malformed, `failed` gets the reason and
/// `tableLoaded` never runs. Either may be empty.
void LoadTableFromBundle(const std::string& tablePath, Action tableLoaded,
                         std::function<void(const std::string& reason)> failed = {});
/// Replaces all tables with those of a table file. Throws `DataError`, keeping the rows read until then.
void InitTableByStream(std::string_view bytes);
/// The same from a file on disk.
void LoadTableInEditor(const std::string& tablePath);

// A row is none when its key is absent; rows and tables are none before loading.
const Tab_Abtest* GetAbtestByID(const std::string& key);
const RowMap<Tab_Abtest>* GetAbtest();
const Tab_Activity* GetActivityByID(int key);
const RowMap<Tab_Activity>* GetActivity();
const Tab_Challengelevel* GetChallengelevelByID(const std::string& key);
const RowMap<Tab_Challengelevel>* GetChallengelevel();
const Tab_Gameconfig* GetGameconfigByID(int key);
const RowMap<Tab_Gameconfig>* GetGameconfig();
const Tab_Goldenrush* GetGoldenrushByID(int key);
const RowMap<Tab_Goldenrush>* GetGoldenrush();
const Tab_I18n* GetI18nByID(const std::string& key);
const RowMap<Tab_I18n>* GetI18n();
const Tab_Levelconfig* GetLevelconfigByID(int key);
const RowMap<Tab_Levelconfig>* GetLevelconfig();
const Tab_Levelgenconfig* GetLevelgenconfigByID(int key);
const RowMap<Tab_Levelgenconfig>* GetLevelgenconfig();
const Tab_LoongRush* GetLoongRushByID(int key);
const RowMap<Tab_LoongRush>* GetLoongRush();
const Tab_LoongRushAiconfig* GetLoongRushAiconfigByID(int key);
const RowMap<Tab_LoongRushAiconfig>* GetLoongRushAiconfig();
const Tab_NameBank* GetNameBankByID(int key);
const RowMap<Tab_NameBank>* GetNameBank();
const Tab_Pass* GetPassByID(int key);
const RowMap<Tab_Pass>* GetPass();
const Tab_Themeconfig* GetThemeconfigByID(int key);
const RowMap<Tab_Themeconfig>* GetThemeconfig();
const Tab_Weeklytask* GetWeeklytaskByID(int key);
const RowMap<Tab_Weeklytask>* GetWeeklytask();

}  // namespace Corvane::Table::TableManager
