/*
 * Gives the next sound of a fixed list on each call and starts over after a pause of more than two
 * seconds since the last call.
 */
#include "game/play/BumpSounds.h"

#include <algorithm>
#include <array>

#include "framework/constants/Res.h"

namespace TileGame::Scripts {
namespace {

constexpr std::array bumpSoundNames{Res::SOUND_UI_BUMP_1, Res::SOUND_UI_BUMP_2, Res::SOUND_UI_BUMP_3,
                                    Res::SOUND_UI_BUMP_4, Res::SOUND_UI_BUMP_6, Res::SOUND_UI_BUMP_7,
                                    Res::SOUND_UI_BUMP_8};
constexpr int64_t kLongestGapMilliseconds = 2000;

}  // namespace

const char* BumpSounds::Next(int64_t nowMilliseconds) {
    if (nowMilliseconds - lastBumpTime > kLongestGapMilliseconds) curBumpSoundIndex = 0;
    lastBumpTime = nowMilliseconds;
    const char* sound = bumpSoundNames[curBumpSoundIndex];
    // Seven names end at index 6, so the seventh quick call and those after it get the last sound.
    curBumpSoundIndex = std::min(curBumpSoundIndex + 1, bumpSoundNames.size() - 1);
    return sound;
}

}  // namespace TileGame::Scripts
