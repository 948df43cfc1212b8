/*
 * Writes one source table at a time into a temporary folder, builds the table file from it and
 * loads that into the tables. Good cells are then read back through the getters, and bad ones must
 * give an error with file and line.
 */
#include <gmock/gmock.h>

#include "content/tables/TableSources.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "framework/table/TableManager.h"
#include "support/Processes.h"

namespace Corvane::Table::TableManager {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TableSources, CellsBecomeFieldsAndMistakesNameTheirLine) {
    // Returns the error's text, or an empty string once the table is loaded. The loaded rows
    // outlive the folder, so the getters work after the call.
    const auto build = [](const char* name, const char* text) -> std::string {
        const support::TemporaryDataFolder folder;
        EXPECT_TRUE(Files::Write(folder.Path(name), text));
        try {
            InitTableByStream(content::BuildTableFile(folder.Path("")));
            return {};
        } catch (const DataError& failure) {
            return failure.what();
        }
    };
    // Mixes a note, both line endings, a blank line, columns out of order, a quoted cell with a
    // comma and doubled quotes, and an empty last cell.
    ASSERT_EQ(
        build("/gameconfig.csv", "# note\r\nIntArray,Id,StringValue,IntValue\r\n\n1|-2,4,\"a,\"\"b\"\"\",\n"),
        "");
    EXPECT_THAT(GetGameconfigByID(4)->IntArray, ElementsAre(1, -2));
    EXPECT_EQ(GetGameconfigByID(4)->StringValue, "a,\"b\"");

    EXPECT_THAT(build("/pass.csv", "Id,Gems\n1,2\n"), HasSubstr("pass.csv:2: unknown column \"Gems\""));
    EXPECT_THAT(build("/pass.csv", "Id\n1\n1x\n"), HasSubstr("pass.csv:3: \"1x\" is not an integer"));
    EXPECT_THAT(build("/pass.csv", "Id\n1\n1\n"), HasSubstr("pass.csv:3: key 1 is repeated"));
    EXPECT_THAT(build("/pass.csv", "Id,Coin\n1\n"), HasSubstr("pass.csv:2: 1 cells under 2 columns"));
    EXPECT_THAT(build("/passes.csv", "Id\n"), HasSubstr("no table of this name"));
}

}  // namespace
}  // namespace Corvane::Table::TableManager
