/*
 * Compares the player's last claim time with the clock and keeps no state itself.
 */
#include "player/DayLoginManager.h"

#include "framework/time/TimeTool.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {

bool DayLoginManager::CheckDayLogin() const {
    return TimeTool::SpanADay(Player().LastOpenDayLoginTime(), TimeTool::GetCurTimeStamp());
}

}  // namespace TileGame::Scripts
