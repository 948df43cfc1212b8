/// The rows of the configuration tables. Each names its columns once, for the file's reader and writer
/// and for the table sources. A column's position is its field index in the file; the first is the key.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "framework/core/Namespaces.h"

namespace CorvaneTable {

/// One field of one row.
struct Column {
    const char* name;
    std::variant<int*, std::string*, std::vector<int>*, std::vector<std::string>*> field;
};

using ColumnList = std::vector<Column>;

/// An A/B test.
struct Tab_Abtest {
    std::string ABTestName;
    int GroupNum = 0;
    std::vector<int> GroupRate;  ///< Percent of the players in each group.
    std::string Salt;
    std::string StartTime;  ///< Local "yyyy-MM-dd HH:mm:ss".
    std::string EndTime;
    std::string Platform;
    int ImmediateClose = 0;  ///< 1 ends the test at `EndTime` instead of after `PersistTime`.
    int PersistTime = 0;     ///< Seconds.

    const std::string& Key() const { return ABTestName; }
    ColumnList Columns();
};

/// A timed event.
struct Tab_Activity {
    int Id = 0;
    std::string Name;
    int Period = 0;  ///< Seconds that a cycle lasts.
    int Gap = 0;     ///< Seconds from the start of one cycle to the next.
    int Loop = 0;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// The board of a daily challenge.
struct Tab_Challengelevel {
    std::string Id;  ///< "yyyyMMdd" or "0000MMdd" for that day of every year.
    std::vector<int> TypeCount4;
    std::vector<int> DiffParam;
    std::vector<int> DisChoosePercent;
    int SplitPercent = 0;
    int SameUpDownPercent = 0;
    int SameLeftRightPercent = 0;
    std::vector<int> StartPairRange;
    int LevelId = 0;             ///< The number of the layout file.
    std::vector<int> LevelData;  ///< The tile kinds in deal order.

    const std::string& Key() const { return Id; }
    ColumnList Columns();
};

/// A free-form tuning value.
struct Tab_Gameconfig {
    int Id = 0;
    std::string StringValue;
    int IntValue = 0;
    std::vector<int> IntArray;
    std::vector<std::string> StringArray;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A tier of the golden rush.
struct Tab_Goldenrush {
    int Id = 0;
    int NeedNum = 0;               ///< Golden tiles.
    std::vector<int> RewardId;     ///< Item types.
    std::vector<int> RewardCount;  ///< Parallel to `RewardId`.

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A text in every language.
struct Tab_I18n {
    std::string Id;
    std::string En;
    std::string De;
    std::string Fr;
    std::string Ja;
    std::string Es;
    std::string Pt;

    const std::string& Key() const { return Id; }
    ColumnList Columns();
};

/// The parameters with which a level is dealt.
struct Tab_Levelconfig {
    int Id = 0;  ///< The level number.
    std::vector<int> TypeCount4;
    std::vector<int> DiffParam;
    std::vector<int> DisChoosePercent;
    int SplitPercent = 0;
    int SameUpDownPercent = 0;
    int SameLeftRightPercent = 0;
    std::vector<int> StartPairRange;
    std::vector<int> LevelData;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// Weights for the steps of dealing.
struct Tab_Levelgenconfig {
    int Id = 0;
    std::vector<int> Step1Weight;
    std::vector<int> Step2Weight;
    std::vector<int> Step3Weight;
    std::vector<int> Step3SpecialRule;
    std::vector<int> Step4Weight;
    std::vector<int> LastClipWeight;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A prize of the dragon race.
struct Tab_LoongRush {
    int Id = 0;
    std::string Reward;
    int DifficultyTag = 0;
    int BoxType = 0;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A rival in the dragon race.
struct Tab_LoongRushAiconfig {
    int Id = 0;
    std::vector<int> Speed;
    std::vector<int> WinConfig;
    std::vector<int> LoongNum;
    std::vector<int> StartNum;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A name for a computer player.
struct Tab_NameBank {
    int Id = 0;
    std::string Value;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A step of the monthly pass.
struct Tab_Pass {
    int Id = 0;
    int NeedScore = 0;
    int Coin = 0;
    int Light = 0;
    int Bomb = 0;
    int Shuffle = 0;
    int Hint = 0;
    int PackType = 0;  ///< 1 is a box and 2 a pack of the non-zero counts. Anything else is a single reward.

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A background theme.
struct Tab_Themeconfig {
    int Id = 0;
    std::string ThemeName;  ///< A text key.
    int UnLockLevel = 0;

    const int& Key() const { return Id; }
    ColumnList Columns();
};

/// A task that can be drawn for a week.
struct Tab_Weeklytask {
    int Id = 0;
    int TaskType = 0;          ///< Family * 1000 + sub-type.
    int ParameteDef = 0;       ///< The slot from 1 to 7.
    std::vector<int> NeedNum;  ///< The first entry is the target.
    int UnlockLevel = 0;
    std::string TaskName;          ///< A text key.
    std::vector<int> RewardId;     ///< Item types.
    std::vector<int> RewardCount;  ///< Parallel to `RewardId`.
    int Weight = 0;                ///< Its chance within the slot.

    const int& Key() const { return Id; }
    ColumnList Columns();
};

}  // namespace CorvaneTable
