/// The names of the notifications sent through the facade. A name without a note carries no body.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::NotiName {

// Sound and music.
inline constexpr const char* FADE_IN_GAME_BG_MUSIC = "fade.in.game.bg.music";
// Like the fade-in, it has no body, so the sender cannot choose a duration or a volume.
inline constexpr const char* FADE_OUT_GAME_BG_MUSIC = "fade.out.game.bg.music";
inline constexpr const char* PAUSE_BG_MUSIC = "pause.bg.music";
inline constexpr const char* PLAY_GAME_BG_MUSIC = "play.game.bg.music";
inline constexpr const char* PLAY_HOME_BG_MUSIC = "play.home.bg.music";
// The type in the note is a convention between sender and receiver: the constant is a plain const
// char*, so the compiler cannot check a body against it. The sound paths in Res are const char*
// too, not the std::string named here.
inline constexpr const char* PLAY_SOUND = "play.sound";  ///< std::string, the asset path
// Unlike "play.sound", this name and "stop.sound" carry no path, so neither can say which sound is
// meant.
inline constexpr const char* PLAY_SOUND_ONCE = "play.sound.once";
inline constexpr const char* STOP_SOUND = "stop.sound";

// Tutorials.
inline constexpr const char* GUIDE_INFO_ENTER = "guide.info.enter";  ///< Action
// The body differs from that of "guide.info.enter", a bare Action, so one handler cannot read both
// bodies in the same way.
inline constexpr const char* GUIDE_INFO_EXIT = "guide.info.exit";    ///< std::pair<Action, bool>
// Level 1 has a start name but no end name here, while levels 4, 10, 12 and 16 have both. The list
// is sorted as text, which puts 10 before 4.
inline constexpr const char* LEVEL_1_GUIDE_START = "level.1.guide.start";
inline constexpr const char* LEVEL_10_GUIDE_END = "level.10.guide.end";
inline constexpr const char* LEVEL_10_GUIDE_START = "level.10.guide.start";
inline constexpr const char* LEVEL_12_GUIDE_END = "level.12.guide.end";
inline constexpr const char* LEVEL_12_GUIDE_START = "level.12.guide.start";
inline constexpr const char* LEVEL_16_GUIDE_END = "level.16.guide.end";
inline constexpr const char* LEVEL_16_GUIDE_START = "level.16.guide.start";
inline constexpr const char* LEVEL_4_GUIDE_END = "level.4.guide.end";
inline constexpr const char* LEVEL_4_GUIDE_START = "level.4.guide.start";
inline constexpr const char* REMOVE_ADS_GUIDE_END = "remove.ads.guide.end";
inline constexpr const char* REMOVE_ADS_GUIDE_START = "remove.ads.guide.start";
// The new text does not travel with the notification, so a receiver has to get it from elsewhere.
inline constexpr const char* UPDATE_GUIDE_TEXT = "update.guide.text";

// Monthly pass.
inline constexpr const char* HIDE_ALL_PASS_REWARD_BUBBLE = "hide.all.pass.reward.bubble";
inline constexpr const char* REFRESH_ACTIVATE_BTN_STATE = "refresh.activate.btn.state";
inline constexpr const char* UPDATE_BUY_PASS_NODE = "update.buy.pass.node";
// No index is sent along; the receiver has to look up which stage to highlight.
inline constexpr const char* UPDATE_HILIGHT_PASS_INDEX = "update.hilight.pass.index";
inline constexpr const char* UPDATE_PASS_STAGE_PROGRESS = "update.pass.stage.progress";
inline constexpr const char* UPDATE_PASS_UNLOCK = "update.pass.unlock";
inline constexpr const char* UPDATE_UNCOLLECT_PASS_NUM = "update.uncollect.pass.num";

// Weekly tasks.
inline constexpr const char* CLOSE_TASK_VIEW = "close.task.view";
inline constexpr const char* UPDATE_TASK_LIST = "update.task.list";
inline constexpr const char* UPDATE_TASK_REDTIPS = "update.task.redtips";

// Golden rush.
inline constexpr const char* HIDE_ALL_ACTIVITY_REWARD_BUBBLE = "hide.all.activity.reward.bubble";  ///< int
inline constexpr const char* UPDATE_ACTIVITY_CAN_COLLECT_NUM = "update.activity.can.collect.num";
inline constexpr const char* UPDATE_ACTIVTY_ENTRY = "update.activity.entry";
// The text cannot be derived by turning the constant's underscores into dots. That would give
// "update.golden.rush.red.tip", a different string from this one.
inline constexpr const char* UPDATE_GOLDEN_RUSH_RED_TIP = "update.golden_rush_red_tip";

// Seven-day login.
inline constexpr const char* CLOSE_DAILY_LOGIN_VIEW = "close.daily.login.view";
inline constexpr const char* HIDE_DAILY_LOGIN_HAND = "hide.daily.login.hand";
// A different string from "hide.daily.login.hand", so a listener for one does not match the other.
// By its spelling, "show.daylogin.hand" is the counterpart of this one.
inline constexpr const char* HIDE_DAYLOGIN_HAND = "hide.daylogin.hand";
inline constexpr const char* SHOW_DAYLOGIN_HAND = "show.daylogin.hand";
inline constexpr const char* UPDATE_DAILY_LOGIN_VIEW = "update.daily.login.view";

// Daily challenge.
inline constexpr const char* HIDE_CALENDAR_GAME_VIEW = "hide.calendar.game.view";
inline constexpr const char* HOME_START_CALENDAR_LEVEL = "home.start.calendar.level";
// The constant says destroy and the text says stop, so a search for one wording does not find the
// other.
inline constexpr const char* DESTROY_CALENDAR_TIMER = "stop.calendar.timer";
// The text is what identifies a notification, so anything that spells it out instead of using the
// constant must copy it letter for letter, "caledar" included. The same holds for
// "just.receove.by.chap.reward" and "trigger.tween.adter.win.box.opened" below.
inline constexpr const char* WATCH_RV_COMPLETE_TO_CALENDAR = "watch.rv.complete.to.caledar";

// Ads.
inline constexpr const char* FREE_SPIN_RV = "free.spin.rv";
inline constexpr const char* REFRESH_BANNER = "refresh.banner";
inline constexpr const char* REVIVE_RV_ADS = "revive.rv.ads";
inline constexpr const char* UPDATE_NOADS_ENTRY = "update.noads.entry";

// Win screen and rewards.
inline constexpr const char* CLOSE_LEVEL_BOX_BG = "close.level.box.bg";
inline constexpr const char* HIDE_GAME_WIN_BOX = "hide.game.win.box";
// Separate from "hide.game.win.box". Each of the two boxes has its own show and hide names, which
// must not be mixed.
inline constexpr const char* HIDE_WIN_BOX = "hide.win.box";
inline constexpr const char* JUST_RECEIVE_BY_CHAP_REWARD = "just.receove.by.chap.reward";
inline constexpr const char* SHOW_GAME_WIN_BOX = "show.game.win.box";
inline constexpr const char* SHOW_WIN_BOX = "show.win.box";
inline constexpr const char* TRIGGER_TWEEN_AFTER_WIN_BOX_OPENED = "trigger.tween.adter.win.box.opened";

// Home page.
inline constexpr const char* CHANGE_HOME_PAGE_BG = "change.home.page.bg";
inline constexpr const char* HOME_START_NORMAL_LEVEL = "home.start.normal.level";
inline constexpr const char* LOADING_PROGRESS_UPDATE = "loading.progress.update";  ///< float, the step
inline constexpr const char* REFRESH_WHEEL_RED_TIP = "refresh.wheel.red.tip";
inline constexpr const char* SELECT_THEME_INDEX = "select.theme.index";  ///< int
inline constexpr const char* UPDATE_CODE_TEXT = "update.code.text";
// Separate from "update.coin.view" in the play screen group, so sending one does not announce the
// other.
inline constexpr const char* UPDATE_HOME_PAGE_COIN = "update.home.page.coin";
inline constexpr const char* UPDATE_HOME_PAGE_PROFILE = "update.home.page.profile";
inline constexpr const char* UPDATE_LEVEL_TEXT = "update.level.text";
inline constexpr const char* UPDATE_PROFILE = "update.profile";

// Play screen.
inline constexpr const char* ENABLE_HINT_BTN = "cancel.hint.disable";
inline constexpr const char* FLASH_LIGHT_EFFECT = "flash.light.effect";
inline constexpr const char* GAME_COLLECT_COIN = "game.collect.coin";
inline constexpr const char* GAME_VIEW_ENTER_ANIM = "game.view.enter.anim";
inline constexpr const char* GAME_VIEW_EXIT_ANIM = "game.view.exit.anim";
inline constexpr const char* RESET_LIGHT_BAR_STATE = "reset.light.bar.state";
inline constexpr const char* SHOW_TILE_PAIR = "show.tile.pair";
inline constexpr const char* SHUFFLE_LOADING_MOVE_OUT = "shuffle.loading.move.out";
inline constexpr const char* UPDATE_COIN_VIEW = "update.coin.view";
inline constexpr const char* UPDATE_FLASH_LIGHT_STATE = "update.flash.light.state";
// The score itself is not sent, whereas "update.game.view.level" below brings its number along.
inline constexpr const char* UPDATE_GAME_SCORE = "update.game.score";
inline constexpr const char* UPDATE_GAME_VIEW_LEVEL = "update.game.view.level";                ///< int
inline constexpr const char* UPDATE_ITEM_ICONS_TRANSPARENT = "update.item.icons.transparent";  ///< bool
// The body holds one ItemType, so refreshing several items takes one notification for each.
inline constexpr const char* UPDATE_ITEM_INFO = "update.item.info";                            ///< ItemType
inline constexpr const char* UPDATE_LOSE_UI = "update.lose.ui";
// Carries no ItemType, so the notification alone does not tell which tool was used.
inline constexpr const char* USE_TOOL_ANIM = "use.tool.anim";

}  // namespace TileGame::Scripts::NotiName
