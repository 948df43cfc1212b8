/*
 * Ties the fields of each row type to their place in the table file. The pointers lead into the
 * row on which `Columns` was called: the reader fills the row through them, the writer reads from
 * it, and they hold only while that row stays where it is. An entry's position becomes the low
 * half of its tag and the field's C++ type picks the high half. New columns therefore belong at
 * the end, since inserting or reordering changes the tags that existing files use.
 */
#include "framework/table/TableRows.h"

namespace CorvaneTable {

// `GroupRate` is at index 2 and is a list of ints, so its tag is 102 << 16 | 2, or 0x660002.
ColumnList Tab_Abtest::Columns() {
    return {{"ABTestName", &ABTestName},  {"GroupNum", &GroupNum},
            {"GroupRate", &GroupRate},    {"Salt", &Salt},
            {"StartTime", &StartTime},    {"EndTime", &EndTime},
            {"Platform", &Platform},      {"ImmediateClose", &ImmediateClose},
            {"PersistTime", &PersistTime}};
}

ColumnList Tab_Activity::Columns() {
    return {{"Id", &Id}, {"Name", &Name}, {"Period", &Period}, {"Gap", &Gap}, {"Loop", &Loop}};
}

// `LevelId` takes index 8 here and moves `LevelData` to 9, while in `Tab_Levelconfig` `LevelData`
// is at 8.
ColumnList Tab_Challengelevel::Columns() {
    return {{"Id", &Id},
            {"TypeCount4", &TypeCount4},
            {"DiffParam", &DiffParam},
            {"DisChoosePercent", &DisChoosePercent},
            {"SplitPercent", &SplitPercent},
            {"SameUpDownPercent", &SameUpDownPercent},
            {"SameLeftRightPercent", &SameLeftRightPercent},
            {"StartPairRange", &StartPairRange},
            {"LevelId", &LevelId},
            {"LevelData", &LevelData}};
}

// Uses all four field types: the type halves of its tags are 2, 8, 2, 102 and 108.
ColumnList Tab_Gameconfig::Columns() {
    return {{"Id", &Id},
            {"StringValue", &StringValue},
            {"IntValue", &IntValue},
            {"IntArray", &IntArray},
            {"StringArray", &StringArray}};
}

ColumnList Tab_Goldenrush::Columns() {
    return {{"Id", &Id}, {"NeedNum", &NeedNum}, {"RewardId", &RewardId}, {"RewardCount", &RewardCount}};
}

ColumnList Tab_I18n::Columns() {
    return {{"Id", &Id}, {"En", &En}, {"De", &De}, {"Fr", &Fr}, {"Ja", &Ja}, {"Es", &Es}, {"Pt", &Pt}};
}

ColumnList Tab_Levelconfig::Columns() {
    return {{"Id", &Id},
            {"TypeCount4", &TypeCount4},
            {"DiffParam", &DiffParam},
            {"DisChoosePercent", &DisChoosePercent},
            {"SplitPercent", &SplitPercent},
            {"SameUpDownPercent", &SameUpDownPercent},
            {"SameLeftRightPercent", &SameLeftRightPercent},
            {"StartPairRange", &StartPairRange},
            {"LevelData", &LevelData}};
}

// An empty list leaves no tag in the row, but the later columns keep their indexes, as these come
// from the position here.
ColumnList Tab_Levelgenconfig::Columns() {
    return {{"Id", &Id},
            {"Step1Weight", &Step1Weight},
            {"Step2Weight", &Step2Weight},
            {"Step3Weight", &Step3Weight},
            {"Step3SpecialRule", &Step3SpecialRule},
            {"Step4Weight", &Step4Weight},
            {"LastClipWeight", &LastClipWeight}};
}

ColumnList Tab_LoongRush::Columns() {
    return {{"Id", &Id}, {"Reward", &Reward}, {"DifficultyTag", &DifficultyTag}, {"BoxType", &BoxType}};
}

ColumnList Tab_LoongRushAiconfig::Columns() {
    return {{"Id", &Id},
            {"Speed", &Speed},
            {"WinConfig", &WinConfig},
            {"LoongNum", &LoongNum},
            {"StartNum", &StartNum}};
}

ColumnList Tab_NameBank::Columns() {
    return {{"Id", &Id}, {"Value", &Value}};
}

// Eight ints of 4 tag and 4 value bytes each make every row body 64 bytes, as zeros are written
// too.
ColumnList Tab_Pass::Columns() {
    return {{"Id", &Id},     {"NeedScore", &NeedScore}, {"Coin", &Coin}, {"Light", &Light},
            {"Bomb", &Bomb}, {"Shuffle", &Shuffle},     {"Hint", &Hint}, {"PackType", &PackType}};
}

ColumnList Tab_Themeconfig::Columns() {
    return {{"Id", &Id}, {"ThemeName", &ThemeName}, {"UnLockLevel", &UnLockLevel}};
}

ColumnList Tab_Weeklytask::Columns() {
    return {{"Id", &Id},
            {"TaskType", &TaskType},
            {"ParameteDef", &ParameteDef},
            {"NeedNum", &NeedNum},
            {"UnlockLevel", &UnlockLevel},
            {"TaskName", &TaskName},
            {"RewardId", &RewardId},
            {"RewardCount", &RewardCount},
            {"Weight", &Weight}};
}

}  // namespace CorvaneTable
