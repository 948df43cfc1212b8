/// The project paths of the assets that code names, each called after its file.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGameConst::Res {

// The paths are complete, from "Assets/" to the extension, and need no prefix from PathDefine.
// They are plain strings, so moving or renaming an asset without changing its constant still
// compiles.
inline constexpr const char* UIASSETPATHCONFIG = "Assets/Game/GameRes/Configs/UIAssetPathConfig.asset";

// The same path can be put together from PathDefine::TABLE_PATH_PRE, a slash and
// ConstDefine::TABLE_CONFIG_NAME, so a change to the folder or the file name has to be made in all
// these places.
inline constexpr const char* TILETABLE = "Assets/Game/GameRes/Texts/TableBytes/TileTable.bytes";

// Both fonts lie directly in PathDefine::FONT_PATH_PRE, so a font path built at run time from that
// folder and "ja_font.asset" must equal this one.
inline constexpr const char* JA_FONT = "Assets/Game/GameRes/Fonts/ja_font.asset";
inline constexpr const char* EN_FONT = "Assets/Game/GameRes/Fonts/en_font.asset";

// The atlas constants follow one pattern: the file name without its extension, in capitals. So
// atlas_common.spriteatlas becomes ATLAS_COMMON, and a new atlas should keep to this to be found
// from its file.
inline constexpr const char* ATLAS_COMMON = "Assets/Game/GameRes/Atlas/atlas_common.spriteatlas";
inline constexpr const char* ATLAS_PASS = "Assets/Game/GameRes/Atlas/atlas_pass.spriteatlas";
inline constexpr const char* ATLAS_CALENDAR_CHALLENGE =
    "Assets/Game/GameRes/Atlas/atlas_calendar_challenge.spriteatlas";
inline constexpr const char* ATLAS_TILES_1 = "Assets/Game/GameRes/Atlas/atlas_tiles_1.spriteatlas";
inline constexpr const char* ATLAS_FLOWERS = "Assets/Game/GameRes/Atlas/atlas_flowers.spriteatlas";
inline constexpr const char* ATLAS_EVENT = "Assets/Game/GameRes/Atlas/atlas_event.spriteatlas";
inline constexpr const char* ATLAS_BG = "Assets/Game/GameRes/Atlas/atlas_bg.spriteatlas";
inline constexpr const char* ATLAS_GAME_VIEW = "Assets/Game/GameRes/Atlas/atlas_game_view.spriteatlas";
inline constexpr const char* ATLAS_EXTRA_SHOP = "Assets/Game/GameRes/Atlas/atlas_extra_shop.spriteatlas";
// A different atlas from ATLAS_ACTIVITY and ATLAS_EVENT below and above, despite the similar
// names; a sprite has to be requested from the one that holds it.
inline constexpr const char* ATLAS_HALLOWEEN_ACTIVITY =
    "Assets/Game/GameRes/Atlas/atlas_halloween_activity.spriteatlas";
inline constexpr const char* ATLAS_WHEEL = "Assets/Game/GameRes/Atlas/atlas_wheel.spriteatlas";
inline constexpr const char* ATLAS_ACTIVITY = "Assets/Game/GameRes/Atlas/atlas_activity.spriteatlas";

// The prefabs are grouped by folder, first Game, then UI, then Particle. The constant does not
// show the folder, so moving a prefab between them changes the path but not the name.
inline constexpr const char* PREFAB_TILE = "Assets/Game/GameRes/Prefabs/Game/prefab_tile.prefab";
inline constexpr const char* PREFAB_COLLECT_COIN =
    "Assets/Game/GameRes/Prefabs/Game/prefab_collect_coin.prefab";
inline constexpr const char* PREFAB_CLEAR_SCORE =
    "Assets/Game/GameRes/Prefabs/Game/prefab_clear_score.prefab";

// The file name is in mixed case, UIManager.prefab, unlike the lower-case prefabs around it. The
// path has to keep that case wherever lookups tell capitals from small letters.
inline constexpr const char* UIMANAGER = "Assets/Game/GameRes/Prefabs/UI/UIManager.prefab";
// Not to be confused with PREFAB_COLLECT_COIN, which lies in the Game folder.
inline constexpr const char* PREFAB_COIN = "Assets/Game/GameRes/Prefabs/UI/prefab_coin.prefab";
inline constexpr const char* PREFAB_WIN_GOLD_SPARK =
    "Assets/Game/GameRes/Prefabs/UI/prefab_win_gold_spark.prefab";
inline constexpr const char* PREFAB_COMMON_FLOAT_TIPS =
    "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";
inline constexpr const char* PREFAB_THEME_BG_ITEM =
    "Assets/Game/GameRes/Prefabs/UI/prefab_theme_bg_item.prefab";
inline constexpr const char* PREFAB_COMMON_FLOAT_REWARDS =
    "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_rewards.prefab";
inline constexpr const char* PREFAB_WIN_STAR_SPARK =
    "Assets/Game/GameRes/Prefabs/UI/prefab_win_star_spark.prefab";
inline constexpr const char* PREFAB_WIN_STAR_LIGHT01 =
    "Assets/Game/GameRes/Prefabs/UI/prefab_win_star_light01.prefab";
inline constexpr const char* PREFAB_STAR = "Assets/Game/GameRes/Prefabs/UI/prefab_star.prefab";
inline constexpr const char* PREFAB_ACTIVITY_GOLDEN_RUSH_REWARD_ITEM =
    "Assets/Game/GameRes/Prefabs/UI/prefab_activity_golden_rush_reward_item.prefab";

inline constexpr const char* PREFAB_LEAF_SPREAD_VFX =
    "Assets/Game/GameRes/Prefabs/Particle/prefab_leaf_spread_vfx.prefab";
// Despite its name, this prefab lies in the Particle folder and not with the UI prefabs, as does
// PREFAB_BOMB_TOOL.
inline constexpr const char* PREFAB_GAME_WIN_BUTTON =
    "Assets/Game/GameRes/Prefabs/Particle/prefab_game_win_button.prefab";
inline constexpr const char* PREFAB_BOMB_TOOL =
    "Assets/Game/GameRes/Prefabs/Particle/prefab_bomb_tool.prefab";
inline constexpr const char* PREFAB_VFX_TRAIL =
    "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_trail.prefab";
inline constexpr const char* PREFAB_VFX_HINT = "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_hint.prefab";
inline constexpr const char* PREFAB_EXPLODE_TIMER =
    "Assets/Game/GameRes/Prefabs/Particle/prefab_explode_timer.prefab";
inline constexpr const char* PREFAB_WATER_DROP_VFX =
    "Assets/Game/GameRes/Prefabs/Particle/prefab_water_drop_vfx.prefab";

// The audio paths are what "play.sound" takes as its body, once turned into a std::string.
inline constexpr const char* MUSIC_BG_LEVEL = "Assets/Game/GameRes/Audios/music_bg_level.mp3";
inline constexpr const char* SOUND_UI_CLICK = "Assets/Game/GameRes/Audios/sound_ui_click.mp3";
inline constexpr const char* SOUND_UI_SELECT = "Assets/Game/GameRes/Audios/sound_ui_select.mp3";
// Most sounds are mp3 files, but this one and SOUND_WATER_COLLECT are wav, so the extension cannot
// be assumed when a path is built from a name.
inline constexpr const char* SOUND_UI_ERRORSHAKE = "Assets/Game/GameRes/Audios/sound_ui_errorshake.wav";
inline constexpr const char* SOUND_UI_LEVEL_START = "Assets/Game/GameRes/Audios/sound_ui_level_start.mp3";
inline constexpr const char* SOUND_UI_BUMP_1 = "Assets/Game/GameRes/Audios/sound_ui_bump_1.mp3";
inline constexpr const char* SOUND_UI_BUMP_2 = "Assets/Game/GameRes/Audios/sound_ui_bump_2.mp3";
inline constexpr const char* SOUND_UI_BUMP_3 = "Assets/Game/GameRes/Audios/sound_ui_bump_3.mp3";
inline constexpr const char* SOUND_UI_BUMP_4 = "Assets/Game/GameRes/Audios/sound_ui_bump_4.mp3";
// The numbers go from 4 to 6, so code that picks a bump sound by number cannot count from 1 to 8
// without a gap. It has to choose among the seven constants, for example from a table.
inline constexpr const char* SOUND_UI_BUMP_6 = "Assets/Game/GameRes/Audios/sound_ui_bump_6.mp3";
inline constexpr const char* SOUND_UI_BUMP_7 = "Assets/Game/GameRes/Audios/sound_ui_bump_7.mp3";
inline constexpr const char* SOUND_UI_BUMP_8 = "Assets/Game/GameRes/Audios/sound_ui_bump_8.mp3";
inline constexpr const char* SOUND_UI_HINT = "Assets/Game/GameRes/Audios/sound_ui_hint.mp3";
inline constexpr const char* SOUND_UI_SHUFFLE = "Assets/Game/GameRes/Audios/sound_ui_shuffle.mp3";
inline constexpr const char* SOUND_UI_BOMB = "Assets/Game/GameRes/Audios/sound_ui_bomb.mp3";
inline constexpr const char* SOUND_UI_LIGHT = "Assets/Game/GameRes/Audios/sound_ui_light.mp3";
// A separate file from SOUND_UI_LIGHT above; the two constants differ by GM alone and are easily
// swapped.
inline constexpr const char* SOUND_UI_GM_LIGHT = "Assets/Game/GameRes/Audios/sound_ui_gm_light.mp3";
inline constexpr const char* SOUND_UI_ADD_SCORE = "Assets/Game/GameRes/Audios/sound_ui_add_score.mp3";
inline constexpr const char* SOUND_UI_WIN = "Assets/Game/GameRes/Audios/sound_ui_win.mp3";
inline constexpr const char* SOUND_UI_WIN_LEVEL_APPEAR =
    "Assets/Game/GameRes/Audios/sound_ui_win_level_appear.mp3";
inline constexpr const char* SOUND_UI_BANNER_WIN = "Assets/Game/GameRes/Audios/sound_ui_banner_win.mp3";
inline constexpr const char* SOUND_UI_GETREWARD = "Assets/Game/GameRes/Audios/sound_ui_getreward.mp3";
inline constexpr const char* SOUND_UI_GETCOIN = "Assets/Game/GameRes/Audios/sound_ui_getcoin.mp3";
inline constexpr const char* SOUND_UI_COLLECTION = "Assets/Game/GameRes/Audios/sound_ui_collection.mp3";
inline constexpr const char* SOUND_UI_FAIL = "Assets/Game/GameRes/Audios/sound_ui_fail.mp3";
inline constexpr const char* SOUND_UI_FLYSTONE = "Assets/Game/GameRes/Audios/sound_ui_flystone.mp3";
// The extension is in capitals here, unlike the other wav files, and has to stay so where paths
// are compared by case.
inline constexpr const char* SOUND_UI_CROWN = "Assets/Game/GameRes/Audios/sound_ui_crown.WAV";
inline constexpr const char* SOUND_OPEN_LEVEL_BOX = "Assets/Game/GameRes/Audios/sound_open_level_box.mp3";
inline constexpr const char* SOUND_FLOWER_COLLECT = "Assets/Game/GameRes/Audios/sound_flower_collect.mp3";
inline constexpr const char* SOUND_WATER_COLLECT = "Assets/Game/GameRes/Audios/sound_water_collect.wav";

inline constexpr const char* TEX_BG_MALDIVES = "Assets/Game/GameRes/Textures/Backgrounds/tex_bg_maldives.jpg";
// This background and the next are stored as .bytes files, while TEX_BG_MALDIVES is a .jpg. Code
// that picks a loader by extension or asset type therefore cannot treat the three alike.
inline constexpr const char* TEX_CHALLENGE_GAME =
    "Assets/Game/GameRes/Textures/Backgrounds/tex_challenge_game.bytes";
inline constexpr const char* TEX_CALENDAR_GAME_BG =
    "Assets/Game/GameRes/Textures/Backgrounds/tex_calendar_game_bg.bytes";

// The one path here outside Assets/Game/GameRes, so a rule that covers just that folder, such as a
// prefix check, misses it.
inline constexpr const char* SETTINGS = "Assets/Corvane/Pakkor/Settings.asset";

}  // namespace TileGameConst::Res
