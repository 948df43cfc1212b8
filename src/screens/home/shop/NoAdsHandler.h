/// Paces the stand-alone offer of ad removal: at level 16, then at every fifth level if three hours have
/// passed since the last one.
#pragma once

#include <cstdint>

#include "framework/core/Singleton.h"

namespace TileGame::Scripts {

class NoAdsHandler final : public Singleton<NoAdsHandler> {
public:
    static constexpr const char* LAST_NOADS_OPEN_TIME_FLAG = "last.noads.open.time.flag";

    void Init() override;
    void SaveLastOpenTime();
    /// Whether the offer may be shown now. A yes counts as having shown it.
    bool CheckOpenNoAds();

private:
    friend Singleton;
    NoAdsHandler() = default;

    int64_t mLastOpenTime = 0;  // Unix seconds.
};

}  // namespace TileGame::Scripts
