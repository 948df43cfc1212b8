/// The fixed values of the game: geometry, tile kinds, level gates, prices and a few names.
#pragma once

#include <array>
#include <string_view>

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::ConstDefine {

// Screen and tile geometry in pixels.
inline constexpr int NOTCH_SCR_DOWN_SHIFT = 60;
inline constexpr int PILL_SCR_DOWN_SHIFT_INC = 40;
inline constexpr int TILE_BG_SIZE_X = 171;
inline constexpr int TILE_BG_SIZE_Y = 225;
inline constexpr int TILE_BG_RIGHT_DELTA_X = 7;
inline constexpr int TILE_BG_BOTTME_DELTA_Y = 18;
inline constexpr int BG_WIDTH = 1080;
inline constexpr int BG_HEIGHT = 1920;

// Tile geometry in world units; the shifts apply once for each layer.
inline constexpr float TILE_WIDTH = 1.92f;
inline constexpr float TILE_HEIGHT = 2.56f;
inline constexpr float TILE_COMMON_X_SHIFT = -0.09f;
inline constexpr float TILE_COMMON_Y_SHIFT = 0.24f;

// Board positions count in tenths of a tile.
inline constexpr int HALF_TILE_UNIT_INT = 5;
inline constexpr int TILE_UNIT_INT = 10;

inline constexpr float TILE_MASK_VAL = 0.6f;
inline constexpr int MAX_BG_ICON_INDEX = 37;

// Tile kinds: 1-9 dots, 10-18 bamboos, 19-27 characters, 28-31 winds, 32-34 dragons, 35-38 seasons,
// 39-42 flowers. While dealing, one placeholder kind stands for any season and one for any flower.
inline constexpr int TOTAL_NORMAL_TYPE_COUNT = 34;
inline constexpr int TOTAL_TYPE_WITHOUT_SPECIAL_COUNT = 34;
inline constexpr int TOTAL_TYPE_COUNT = 36;
inline constexpr short SEASON_TYPES_TAKEPLACE = 35;
inline constexpr short PLANT_TYPES_TAKEPLACE = 36;
inline constexpr std::array<short, 4> SEASONS_TYPES{35, 36, 37, 38};
inline constexpr std::array<short, 4> PLANTS_TYPES{39, 40, 41, 42};
/// Seasons and flowers are dealt above this level.
inline constexpr int START_SHOW_SPECIAL_MAHJONG_LEVEL = 15;
inline constexpr int SPECIAL_MAHJONG_GUIDE_LEVEL = 16;
inline constexpr int LEVEL_GEN_TRY_TIMES = 100;
/// The kind of a stone that the generator left without one.
inline constexpr int ERROR_MAHJONG_TAKE_PLACE = 15;
/// Indexed by how many layers lie between the two tiles of a pair.
inline constexpr std::array<float, 21> LEVEL_DIFF_SCORES{
    0, 1.5, 4, 8, 14, 22.5, 34, 49, 68, 91.5, 120, 154, 194, 240.5, 294, 355, 424, 501.5, 588, 684, 790};

// The levels whose kinds are fixed rather than generated, and their kinds in deal order.
inline constexpr std::array FIX_MAHJONG_LEVEL_ID{1, 2, 3, 4, 5, 16};
inline constexpr std::array LEVEL1_LAYOUT{12, 4,  12, 4, 26, 23, 7,  7,  23, 4,
                                          26, 12, 12, 4, 5,  5,  32, 33, 32, 33};
inline constexpr std::array LEVEL2_LAYOUT{13, 6,  25, 32, 34, 11, 17, 19, 12, 22, 1,  24, 1,  24,
                                          7,  22, 12, 31, 34, 31, 16, 16, 30, 27, 10, 7,  25, 19,
                                          13, 30, 18, 18, 11, 17, 21, 6,  21, 27, 8,  32, 10, 8};
inline constexpr std::array LEVEL3_LAYOUT{1,  33, 17, 6, 33, 33, 17, 17, 33, 17, 14, 6,
                                          14, 1,  1,  6, 14, 6,  14, 1,  4,  4,  4,  4};
inline constexpr std::array LEVEL4_LAYOUT{2,  3, 4,  2, 12, 27, 2,  27, 3, 27, 2, 4, 27, 3,  4,  12,
                                          32, 9, 24, 3, 32, 24, 32, 9,  4, 32, 1, 1, 33, 34, 34, 33};
inline constexpr std::array LEVEL5_LAYOUT{14, 7,  13, 8,  17, 13, 28, 18, 10, 16, 12, 34, 20,
                                          1,  31, 1,  20, 8,  2,  2,  19, 4,  10, 19, 18, 28,
                                          31, 16, 17, 34, 4,  12, 7,  3,  22, 14, 3,  22};
inline constexpr std::array LEVEL16_LAYOUT{24, 26, 28, 24, 23, 11, 12, 27, 8, 24, 27, 19, 3,  24, 21, 13,
                                           32, 12, 8,  21, 11, 12, 23, 12, 4, 31, 4,  28, 5,  6,  26, 31,
                                           32, 17, 17, 29, 29, 3,  13, 6,  5, 19, 39, 40, 42, 37, 38, 41};
inline constexpr std::array GUIDE_1_LIST_ABTEST_20250117_1{32, 32};
inline constexpr std::array GUIDE_2_LIST_ABTEST_20250117_1{34, 34, 10, 10};
inline constexpr std::array GUIDE_3_LIST_ABTEST_20250117_1{1, 10, 10, 1, 32, 32};

// Level gates.
inline constexpr int CUR_MAX_LEVEL = 6000;  ///< Later levels replay earlier boards.
inline constexpr int AUTO_TIPS_LEVEL = 5;   ///< The last level with the free idle hint.
inline constexpr int GAME_WIN_HAND_GUIDE = 4;
inline constexpr int BANNER_ENABLE_LEVEL = 6;
inline constexpr int AD_ENABLE_LEVEL = 11;
inline constexpr int FIRST_NOADS_OPEN_LEVEL = 16;
inline constexpr int CHALLENGE_UNLOCK_LEVEL = 24;
inline constexpr int SKIP_LEVEL = 24;
inline constexpr int PASS_UNLOCK_LEVEL = 25;
inline constexpr int TASK_UNLOCK_LEVEL = 30;
inline constexpr int SALE_COMEOUT_LEVEL = 30;
inline constexpr int ACTIVITY_ENABLE_LEVEL = 40;

// Counts.
inline constexpr int TASK_COUNT = 7;
inline constexpr int PASS_ITEM_NUM = 31;
inline constexpr int PAY_PASS_ID_START = 1000;  ///< The first table row of the paid lane.
inline constexpr int BOMB_CLEAR_PAIR_NUM = 5;
inline constexpr int LOCAL_NOTI_CONTENT_COUNT = 21;

// Idle time before a hint, in seconds.
inline constexpr int GAME_TIPS_INTERVAL1 = 10;
inline constexpr int GAME_TIPS_INTERVAL2 = 30;

// Item prices in coins.
inline constexpr int HINT_COINS = 100;
inline constexpr int SHUFFLE_COINS = 240;
inline constexpr int BOMB_COINS = 300;
inline constexpr int FLASH_LIGHT_COINS = 50;

inline constexpr float IN_GAME_MUSIC_BG_VOL = 0.9f;

// Names and keys.
inline constexpr const char* TABLE_CONFIG_NAME = "TileTable.bytes";
inline constexpr const char* ANDROID_CHANNEL_ID = "tessaly_android_callback_channel";
inline constexpr const char* GOLDEN_RUSH_ACTIVITY = "golden_rush";
inline constexpr const char* TWICE_REWARD = "twice.reward.in.reward";
inline constexpr const char* CALENDAR_GAME_RV = "DT_passDate";
inline constexpr const char* PROFILE_NICK_NAME_PREFIX = "Player";
inline constexpr const char* MAHJONG_GUIDE_ABTEST_20250117_NAME = "mahjong_guide_abtest_20250117";

// Store offers.
inline constexpr const char* PRODUCT_COIN1 = "com.tessaly.basecoin1";
inline constexpr const char* PRODUCT_COIN2 = "com.tessaly.basecoin2";
inline constexpr const char* PRODUCT_COIN3 = "com.tessaly.basecoin3";
inline constexpr const char* PRODUCT_COIN4 = "com.tessaly.basecoin4";
inline constexpr const char* PRODUCT_COIN5 = "com.tessaly.basecoin5";
inline constexpr const char* PRODUCT_COIN6 = "com.tessaly.basecoin6";
inline constexpr const char* PRODUCT_PACKAGE1 = "com.tessaly.package1";
inline constexpr const char* PRODUCT_PACKAGE2 = "com.tessaly.package2";
inline constexpr const char* PRODUCT_PACKAGE3 = "com.tessaly.package3";
inline constexpr const char* PRODUCT_PACKAGE4 = "com.tessaly.package4";
inline constexpr const char* PRODUCT_PACKAGE5 = "com.tessaly.package5";
inline constexpr const char* PRODUCT_PACKAGE6 = "com.tessaly.package6";
inline constexpr const char* ANDROID_REMOVE_ADS = "com.tessaly.removeads";
inline constexpr const char* NON_CONSUME_REMOVE_ADS = "com.tessaly.permanent.removeads";
inline constexpr const char* ANDROID_PASS = "com.tessaly.pass";

struct OfferPrice {
    std::string_view offerId;
    float usd;
};

inline constexpr OfferPrice PROD_NAME_USD_PRICE_DICT[] = {
    {PRODUCT_COIN1, 0.99f},      {PRODUCT_COIN2, 4.99f},          {PRODUCT_COIN3, 7.99f},
    {PRODUCT_COIN4, 14.99f},     {PRODUCT_COIN5, 29.99f},         {PRODUCT_COIN6, 49.99f},
    {PRODUCT_PACKAGE1, 4.99f},   {PRODUCT_PACKAGE2, 9.99f},       {PRODUCT_PACKAGE3, 14.99f},
    {PRODUCT_PACKAGE4, 29.99f},  {PRODUCT_PACKAGE5, 49.99f},      {PRODUCT_PACKAGE6, 99.99f},
    {ANDROID_REMOVE_ADS, 5.99f}, {NON_CONSUME_REMOVE_ADS, 5.99f}, {ANDROID_PASS, 9.99f},
};

/// The list price of an offer in US dollars; 0 for an unknown one.
constexpr float UsdPriceOf(std::string_view offerId) {
    for (const OfferPrice& price : PROD_NAME_USD_PRICE_DICT) {
        if (price.offerId == offerId) return price.usd;
    }
    return 0.0f;
}

}  // namespace TileGame::Scripts::ConstDefine
