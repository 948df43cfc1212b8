/// Reads the layout files and holds the layout read last, its stones in reading order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "game/levels/Level.h"

namespace TileGame::Scripts {

/// Every parse gives the held layout, valid until the next parse. A layout that is missing or cannot be
/// read gives none and reports a problem; the held layout then stays as it was.
class LevelParser : public Singleton<LevelParser> {
public:
    const Level* ParseLevel(int levelNum);
    const Level* ParseCalendarLevel(int levelNum);
    const Level* ParseGuideLevel(int guideLevel);
    /// An empty text gives none without complaint.
    const Level* ParseLevel(std::string_view jsonText);

    void SortingTileByPos();
    static int LevelOverflowHandler(int showLevelNum) { return showLevelNum; }

    std::optional<Level> curLevel;
    int curLevelTileNum = 0;

private:
    friend Singleton;
    LevelParser();

    const Level* ParseFile(std::string_view folder, int number, bool isEnciphered);
    const Level* Hold(Level level);

    std::string rc4KeyPre;
    std::string rc4KeyBack;
};

}  // namespace TileGame::Scripts
