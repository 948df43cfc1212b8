/// How a level is named to the player.
#pragma once

#include <string>

#include "framework/constants/ConstDefine.h"
#include "framework/i18n/I18N.h"

namespace Corvane::UI {

/// Past the last numbered level, play goes on with levels drawn at random.
inline bool IsEndless(int level) {
    return level > ConstDefine::CUR_MAX_LEVEL;
}

inline std::string LevelLabel(int level) {
    return IsEndless(level) ? I18N::T("UI_ENDLESS_LEVEL") : I18N::T("UI_LEVEL_NUMBER", level);
}

}  // namespace Corvane::UI
