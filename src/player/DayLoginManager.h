/// Says when the seven-day reward can be claimed. The cycle itself lives in the player record.
#pragma once

#include "framework/core/Singleton.h"

namespace TileGame::Scripts {

class DayLoginManager : public Singleton<DayLoginManager> {
public:
    /// Whether a midnight has passed since the last claim.
    bool CheckDayLogin() const;

private:
    friend Singleton;
    DayLoginManager() = default;
};

}  // namespace TileGame::Scripts
