/// All the configuration tables, and their way into and out of the table file.
#pragma once

#include <string>

#include "framework/table/RowMap.h"
#include "framework/table/TableRows.h"

namespace CorvaneTable {

class TableReader;

struct Table {
    RowMap<Tab_Abtest> AbtestByABTestName;
    RowMap<Tab_Activity> ActivityById;
    RowMap<Tab_Challengelevel> ChallengelevelById;
    RowMap<Tab_Gameconfig> GameconfigById;
    RowMap<Tab_Goldenrush> GoldenrushById;
    RowMap<Tab_I18n> I18nById;
    RowMap<Tab_Levelconfig> LevelconfigById;
    RowMap<Tab_Levelgenconfig> LevelgenconfigById;
    RowMap<Tab_LoongRush> LoongRushById;
    RowMap<Tab_LoongRushAiconfig> LoongRushAiconfigById;
    RowMap<Tab_NameBank> NameBankById;
    RowMap<Tab_Pass> PassById;
    RowMap<Tab_Themeconfig> ThemeconfigById;
    RowMap<Tab_Weeklytask> WeeklytaskById;

    /// Calls `visit(name, map)` for each table, with its name in the file.
    void ForEachTable(auto&& visit) {
        visit("abtest", AbtestByABTestName);
        visit("activity", ActivityById);
        visit("challengelevel", ChallengelevelById);
        visit("gameconfig", GameconfigById);
        visit("goldenrush", GoldenrushById);
        visit("i18n", I18nById);
        visit("levelconfig", LevelconfigById);
        visit("levelgenconfig", LevelgenconfigById);
        visit("loong_rush", LoongRushById);
        visit("loong_rush_aiconfig", LoongRushAiconfigById);
        visit("name_bank", NameBankById);
        visit("pass", PassById);
        visit("themeconfig", ThemeconfigById);
        visit("weeklytask", WeeklytaskById);
    }

    /// Adds the rows of a table file. Throws `DataError`, keeping the rows read until then.
    void Deserialize(TableReader& reader);
    void ResetData();
};

/// The bytes of the table file that holds these tables.
std::string Serialize(Table tables);

}  // namespace CorvaneTable
