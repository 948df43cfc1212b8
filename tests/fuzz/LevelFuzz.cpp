// A layout, read as the guide levels store it (plain JSON) and as the numbered levels do (enciphered),
// then put into reading order as a board does before it deals.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/cipher/RC4.h"
#include "fuzz/LevelKey.h"
#include "game/levels/Level.h"

namespace {

void ReadLayout(std::string_view text) {
    try {
        TileGame::Scripts::Level level = TileGame::Scripts::Level::FromJson(text);
        level.SortStones();
        level.StoneCount();
    } catch (const engine::DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ReadLayout(input);
    try {
        ReadLayout(Corvane::Tools::RC4::Decrypt(fuzz::kLevelKey, input));
    } catch (const engine::DataError&) {
    }
    return 0;
}
