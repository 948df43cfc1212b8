/*
 * Checks that a text key is trimmed and looked up in the column of the current system language,
 * and comes back trimmed when no tables are loaded, so that check runs before the load.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/i18n/I18N.h"
#include "framework/table/Table.h"
#include "framework/table/TableManager.h"

namespace TileGame::Scripts {
namespace {

TEST(I18NTest, EachLanguageReadsItsOwnColumnWithoutFallingBack) {
    EXPECT_EQ(I18N::T(" KEY\r\n"), "KEY");  // No tables yet.

    CorvaneTable::Table tables;
    tables.I18nById.Put({"KEY", "en", "de", "", "ja", "es", "pt"});
    TableManager::InitTableByStream(Serialize(tables));
    // The French column is empty, so a fallback to English would give "en" instead of "".
    const std::pair<SystemLanguage, const char*> kColumns[] = {
        {SystemLanguage::English, "en"},  {SystemLanguage::German, "de"},  {SystemLanguage::French, ""},
        {SystemLanguage::Japanese, "ja"}, {SystemLanguage::Spanish, "es"}, {SystemLanguage::Portuguese, "pt"},
    };
    for (const auto& [language, text] : kColumns) {
        Application::Instance().systemLanguage = language;
        EXPECT_EQ(I18N::T("\n KEY "), text) << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace TileGame::Scripts
