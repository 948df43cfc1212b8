/*
 * Checks how the desktop build fits its picture into a window, reads sizes and languages, guards
 * its data folder and filters links. The picture, size and link tests work on plain values, while
 * the others set environment variables or write below a fresh temporary folder, which they remove
 * at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/Links.h"
#include "platform/desktop/Locale.h"
#include "platform/desktop/Picture.h"

namespace platform {
namespace {

using engine::SystemLanguage;
using engine::Vec2;

TEST(Picture, FillsPhoneAndTabletWindowsAndSitsBetweenBarsInOthers) {
    EXPECT_EQ(Picture::In({540, 1200}).size, Vec2(540, 1200));
    EXPECT_EQ(Picture::In({768, 1024}).size, Vec2(768, 1024));
    // The height stops at 22/9 of the width, 270 * 22 / 9 = 660, and the rest of the window is
    // left to bars.
    EXPECT_EQ(Picture::In({270, 1000}).size, Vec2(270, 660));

    // The width stops at 3/4 of the height, 1080 * 3 / 4 = 810, which leaves a bar of (1920 - 810)
    // / 2 = 555 on each side. Window y runs down and screen y runs up, so window (555, 0) is the
    // picture's top left, (0, 1080).
    const Picture wide = Picture::In({1920, 1080});
    EXPECT_EQ(wide.size, Vec2(810, 1080));
    EXPECT_EQ(wide.ToScreen({555, 0}), Vec2(0, 1080));
    EXPECT_EQ(wide.ToWindow({810, 0}), Vec2(1365, 1080));
}

TEST(Picture, ReadsOnlyWholeSensibleSizes) {
    EXPECT_EQ(ParseWindowSize("540x960"), Vec2(540, 960));
    for (const char* bad : {"", "540", "540x", "x960", "540x960x2", "0x0", "-540x960", "540x99999999999"}) {
        EXPECT_FALSE(ParseWindowSize(bad)) << bad;
    }
}

TEST(Locale, TakesTheFirstVariableThatIsSet) {
    const struct {
        const char *language, *all, *lang;
        SystemLanguage expected;
    } cases[] = {
        {"", "", "pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"", "ja_JP.UTF-8", "de_DE", SystemLanguage::Japanese},
        {"sv:fr:de", "", "es_ES", SystemLanguage::French},
        {"", "C", "de_DE", SystemLanguage::English},
        {"", "", "fry_NL", SystemLanguage::English},
    };
    // Cleared because a value from the tester's own environment could decide the language before
    // LANG is reached.
    unsetenv("LC_MESSAGES");
    // An empty variable counts as unset. In a LANGUAGE list the unsupported "sv" is passed over
    // for "fr", but "C" in LC_ALL settles on English without asking LANG. "fry" must not pass for
    // "fr" by its first letters.
    for (const auto& [language, all, lang, expected] : cases) {
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(DetectLanguage(), expected) << language << "/" << all << "/" << lang;
    }
}

TEST(DataFolder, IsHeldByOneCopyAtATimeAndKeepsItsDeviceId) {
    std::string home = std::filesystem::temp_directory_path() / "tessaly-home-XXXXXX";
    ASSERT_TRUE(mkdtemp(home.data()));
    setenv("HOME", home.c_str(), 1);
    // A relative path here is ignored, so the default falls back to the folder below HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    const std::string path = DataFolder::DefaultPath();
    EXPECT_EQ(path, home + "/.local/share/tessaly");

    std::string id;
    {
        // Holds the folder until the block ends, so the second copy must throw; the trailing slash
        // must not make it another folder.
        const DataFolder first(path + "/");
        id = first.DeviceId();
        EXPECT_THROW(DataFolder{path}, std::runtime_error);
        EXPECT_THROW(DataFolder{path + "/lock/below"}, std::runtime_error);
    }
    // Moves the shared generator on, so that an equal id below speaks for a stored one.
    engine::Random::Shared()();
    EXPECT_EQ(DataFolder(path).DeviceId(), id);
    std::filesystem::remove_all(home);
}

TEST(DataFolder, ClearsAwayTheTemporariesOfInterruptedWrites) {
    std::string path = std::filesystem::temp_directory_path() / "tessaly-data-XXXXXX";
    ASSERT_TRUE(mkdtemp(path.data()));
    // True marks a file that must survive. Only a name ending in a dot, digits and ".tmp" goes, in
    // subfolders too.
    const std::pair<const char*, bool> files[] = {
        {"SaveFile", true},          {"SaveFile.4242.tmp", false}, {"BundleCache/0a1b.17.tmp", false},
        {"DLC/installed.tmp", true}, {"notes.v2.tmp", true},       {"SaveFile.4242.tmp.bak", true},
    };
    for (const auto& [file, kept] : files) ASSERT_TRUE(engine::Files::Write(path + "/" + file, "{}"));

    const DataFolder folder(path);
    for (const auto& [file, kept] : files) EXPECT_EQ(engine::Files::Exists(path + "/" + file), kept) << file;
    std::filesystem::remove_all(path);
}

TEST(Links, OnlyWebAndMailAddressesAreHandedOn) {
    for (const char* good : {"https://example.com/a?b=c", "mailto:a@example.com"})
        EXPECT_TRUE(IsOpenableLink(good));
    for (const char* bad : {"", "--help", "file:///etc/passwd", "/bin/sh"})
        EXPECT_FALSE(IsOpenableLink(bad)) << bad;
}

}  // namespace
}  // namespace platform
