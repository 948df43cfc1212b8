/*
 * Turns a level number or a raw text into the one layout that the parser holds. The numbered calls
 * differ only in folder and in whether the file is enciphered. They meet in `ParseFile`, which
 * loads, deciphers and parses, while a raw text goes straight to parsing. Both ways end in `Hold`,
 * so a layout is sorted and counted before a caller sees it.
 */
#include "game/levels/LevelParser.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/core/Settings.h"
#include "engine/core/Value.h"
#include "framework/cipher/RC4.h"
#include "framework/constants/PathDefine.h"
#include "framework/core/LogManager.h"
#include "framework/res/AssetLoader.h"

namespace TileGame::Scripts {

LevelParser::LevelParser()
    : rc4KeyPre(Settings::Text("levels.rc4KeyPre")), rc4KeyBack(Settings::Text("levels.rc4KeyBack")) {}

const Level* LevelParser::ParseLevel(int levelNum) {
    return ParseFile(PathDefine::LEVEL_CFG_PATH, levelNum, true);
}

const Level* LevelParser::ParseCalendarLevel(int levelNum) {
    return ParseFile(PathDefine::DAILY_LEVEL_CFG_PATH, levelNum, true);
}

const Level* LevelParser::ParseGuideLevel(int guideLevel) {
    return ParseFile(PathDefine::GUIDE_LEVEL_CFG_PATH, guideLevel, false);
}

const Level* LevelParser::ParseLevel(std::string_view jsonText) {
    if (jsonText.empty()) return nullptr;
    try {
        return Hold(Level::FromJson(jsonText));
    } catch (const DataError& failure) {
        Problems::Report(fmt::format("Cannot read a layout: {}", failure.what()));
        return nullptr;
    }
}

const Level* LevelParser::ParseFile(std::string_view folder, int number, bool isEnciphered) {
    if (number <= 0) {
        LogManager::LogError("关卡配置文件名称出错,检查...");
        return nullptr;
    }
    const std::string path = fmt::format("{}{}.json", folder, number);
    try {
        const auto file = AssetLoader::LoadAsset<TextAsset>(path);
        if (!file) throw DataError("there is no such file");
        // The level number is part of the key, so an enciphered file can only be read under its
        // own number; renaming one breaks it.
        const std::string key = fmt::format("{}{}{}", rc4KeyPre, number, rc4KeyBack);
        return Hold(Level::FromJson(isEnciphered ? Tools::RC4::Decrypt(key, file->bytes) : file->bytes));
    } catch (const std::exception& failure) {
        Problems::Report(fmt::format("Cannot read the layout {}: {}", path, failure.what()));
        return nullptr;
    }
}

// Runs only after `Level::FromJson` has succeeded, since a throw there skips the call. That is
// what keeps the former layout intact on a failure. The pointer leads into `curLevel`, so the next
// `Hold` changes what it shows.
const Level* LevelParser::Hold(Level level) {
    curLevel = std::move(level);
    SortingTileByPos();
    return &*curLevel;
}

void LevelParser::SortingTileByPos() {
    if (!curLevel) return;
    curLevel->SortStones();
    curLevelTileNum = curLevel->StoneCount();
}

}  // namespace TileGame::Scripts
