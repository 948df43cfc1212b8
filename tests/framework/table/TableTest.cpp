/*
 * Builds table files byte by byte and checks what the reader accepts, skips and rejects. The small
 * helpers compose a file from words, sized strings, tagged fields and rows, and InitTableByStream
 * loads it into the shared tables that the getters read. Damaged input ends in a DataError whose
 * text is compared. The real table file is then written back, cut short at many places and loaded
 * through its bundle.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/Frame.h"
#include "engine/core/Value.h"
#include "framework/constants/PathDefine.h"
#include "framework/table/Table.h"
#include "framework/table/TableReader.h"
#include "support/BuiltContent.h"

namespace Corvane::Table::TableManager {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Hex(const std::string& digits) {
    std::istringstream input(digits);
    std::string bytes;
    for (int byte = 0; input >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

// Copies the value in the byte order of the machine, which matches the file on a little-endian
// one.
std::string Word(uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Sized(const std::string& bytes) {
    return Word(bytes.size()) + bytes;
}

std::string Tag(uint32_t type, uint32_t index) {
    // The type fills the upper half and the field index the lower, so Tag(2, 1) is 0x00020001.
    return Word(type << 16 | index);
}

std::string Int(uint32_t index, int value) {
    return Tag(2, index) + Word(value);
}

// A table is a field of type 111: its name, the number of rows, then each row behind its length in
// bytes.
std::string Rows(const std::string& table, const std::vector<std::string>& rows) {
    std::string bytes = Tag(111, 0) + Sized(table) + Word(rows.size());
    for (const std::string& row : rows) bytes += Sized(row);
    return bytes;
}

// The first ten bytes are the sized marker and the last four the version, which is why the fault
// cases below cut it at 10.
const std::string kHeader = Hex("06 00 00 00 54 41 42 54 4F 59 04 00 00 00");

/// Empty when the file reads.
std::string FailureOf(std::string_view file) {
    // Only DataError is turned into text, so an exception of another kind fails the test. A file
    // that reads also replaces what the getters return.
    try {
        InitTableByStream(file);
        return {};
    } catch (const DataError& failure) {
        return failure.what();
    }
}

TEST(TableFile, AHandWrittenFileReads) {
    // Has to run before anything in the process loads a table.
    EXPECT_EQ(GetPass(), nullptr);
    EXPECT_EQ(GetPassByID(1), nullptr);
    InitTableByStream(kHeader +
                      Hex("00 00 6F 00 04 00 00 00 70 61 73 73 01 00 00 00 10 00 00 00"
                          " 00 00 02 00 01 00 00 00 01 00 02 00 32 00 00 00") +
                      Rows("goldenrush", {Hex("03 00 66 00 05 00 00 00 03 00 66 00 09 00 00 00")}));
    EXPECT_EQ(GetPassByID(1)->NeedScore, 50);
    // Type 0x66 is 102, the list form of the int type 2. Each occurrence of the field appends one
    // element, and a row without an Id gets 0.
    EXPECT_THAT(GetGoldenrushByID(0)->RewardCount, ElementsAre(5, 9));
    EXPECT_TRUE(GetActivity()->empty());
}

TEST(TableFile, WhatIsUnknownIsPassedOverAndARepeatedKeyKeepsItsPlace) {
    // Each value has the size of its type, so that the reader can step over it. Index 1 is a known
    // field, but as type 7 it does not match and is skipped too.
    const std::string unknownFields = Tag(7, 1) + "ffff" + Tag(1, 9) + "ss" + Tag(109, 9) + "b" + Tag(12, 9) +
                                      "dddddddd" + Tag(108, 9) + Sized("text") + Tag(111, 9) + Word(1) +
                                      Sized("row");
    InitTableByStream(kHeader + Rows("goldenrush", {Int(0, 2) + Int(1, 10) + "pad", Int(0, 1)}) +
                      Rows("unknown", {"xyz"}) + Tag(2, 0) +
                      Rows("goldenrush", {unknownFields + Int(1, 30) + Int(0, 2)}) +
                      Rows("i18n", {Tag(8, 1) + Sized("a\\n\xFF")}) + "end");
    std::vector<std::pair<int, int>> tiers;
    for (const Tab_Goldenrush& row : *GetGoldenrush()) tiers.emplace_back(row.Id, row.NeedNum);
    // The later row 2 replaces the first one but stays in front of row 1.
    EXPECT_THAT(tiers, ElementsAre(std::pair(2, 30), std::pair(1, 0)));
    // The backslash and the n stay two characters, and the invalid byte becomes the replacement
    // character.
    EXPECT_EQ(GetI18nByID("")->En, "a\\n\uFFFD");
}

TEST(TableFile, EachFaultHasItsErrorAndEarlierRowsStay) {
    const std::string pass = kHeader + Tag(111, 0) + Sized("pass");
    const std::string huge = Word(0xFFFFFFFF);
    const std::pair<std::string, const char*> kCases[] = {
        {"", "Out of struct bound"},
        {kHeader.substr(0, 13), "Out of struct bound"},
        {Sized("other"), "header"},
        {kHeader.substr(0, 10) + Word(5), "version"},
        {kHeader + Rows("pass", {Tag(11, 9) + Sized("")}), "Invalid tag type"},
        {kHeader + Rows("pass", {Tag(112, 9) + "dddddddd"}), "Invalid tag type"},
        {kHeader + Rows("pass", {Tag(12, 9) + "dddd", Int(0, 1)}), "Out of struct bound"},
        {kHeader + Tag(111, 0) + huge, "Out of struct bound"},
        {pass + Word(1) + huge + Tag(8, 9) + Word(0xF0000000), "Unexpected end"},
        {pass + huge + Sized(Int(0, 7)), "Out of struct bound"},
    };
    for (const auto& [file, error] : kCases) EXPECT_THAT(FailureOf(file), HasSubstr(error));
    // The last case claims far more rows than it has. Row 7 was read before the data ran out, and
    // it stays.
    EXPECT_NE(GetPassByID(7), nullptr);
}

TEST(TableFile, TheRealFileCutShortReadsOrFailsWithAStatedError) {
    support::LoadBuiltBundles();
    const std::string whole = AssetLoader::LoadAsset<TextAsset>(Res::TILETABLE)->bytes;
    CorvaneTable::Table tables;
    TableReader reader(whole);
    tables.Deserialize(reader);
    // Equal bytes show that Serialize writes the file's own format, so the shortened tables below
    // make a realistic file.
    ASSERT_EQ(Serialize(tables), whole);

    // Cutting a megabyte at every byte would take an hour, so that is done to the first rows of every table.
    constexpr size_t kRowsKept = 12;
    constexpr size_t kCutsOfTheWhole = 300;
    tables.ForEachTable([&](std::string_view, auto& rows) {
        // Exchange empties the table and keeps the old rows alive for the loop, which puts the
        // first twelve back.
        for (const auto& row : std::exchange(rows, {})) {
            if (rows.size() < kRowsKept) rows.Put(row);
        }
    });
    const auto cutEvery = [](size_t step, std::string_view file) {
        for (size_t length = 0; length < file.size(); length += step) {
            // A cut between two fields can leave a readable file, hence the empty string among the
            // results.
            ASSERT_THAT(FailureOf(file.substr(0, length)),
                        AnyOf("", "Out of struct bound", "Unexpected end of the table file"));
        }
    };
    cutEvery(1, Serialize(tables));
    // The step must not be zero, so the file has to be at least 300 bytes long.
    cutEvery(whole.size() / kCutsOfTheWhole, whole);
}

TEST(TableFile, LoadingReportsSuccessOrItsReason) {
    support::LoadBuiltBundles();
    const auto load = [](const std::string& path) {
        // Appending instead of assigning exposes a callback that runs twice, or both of them
        // running. They refer to this local, so the load has to end within the frames below.
        std::string outcome;
        LoadTableFromBundle(
            path, [&] { outcome += "loaded"; }, [&](const std::string& reason) { outcome += reason; });
        Frame::Run(0.5f);
        return outcome;
    };
    EXPECT_THAT(load("Assets/Missing.bytes"), HasSubstr("Assets/Missing.bytes"));
    EXPECT_EQ(load(TileGame::Scripts::PathDefine::LEVEL_CFG_PATH + std::string("1.json")),
              "Out of struct bound");
    EXPECT_EQ(load(Res::TILETABLE), "loaded");
    EXPECT_NE(GetPassByID(0), nullptr);
}

}  // namespace
}  // namespace Corvane::Table::TableManager
