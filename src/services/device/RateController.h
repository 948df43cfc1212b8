/// Decides whether the rate-us prompt follows a win, and remembers how the player answered it.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/Singleton.h"
#include "platform/review/ReviewClient.h"

namespace engine {
class Routine;
}

namespace TileGame::Scripts {

class RateController final : public Singleton<RateController> {
public:
    static constexpr const char* LAST_OPEN_RATE_TIME = "last.open.rate.time";
    static constexpr const char* CUR_CLOSE_COUNT = "cur.close.count";
    static constexpr const char* RECORD_HAS_RATE = "record.has.rate";

    void Init() override;

    /// Whether to open the prompt now. When it is not due, `callback` runs at once, unless the player's
    /// own rate flag is what holds it back.
    bool CheckRateOpen(Action callback = {});
    const Action& AfterRateCloseCallback() const { return mAfterRateCloseCallback; }

    // Both ask for the store's own review flow.
    void PreparePlayerReivewInfo();
    void OpenGoogleInAppReview() { PreparePlayerReivewInfo(); }

    void SaveData();
    void LoadData();

private:
    friend Singleton;
    RateController() = default;

    void SubscribeEvents();
    Routine GetReviewInfo();
    Routine StartupReview();

    int64_t mLastOpenRateTime = 0;  // Unix seconds.
    int mCurCloseCount = 0;
    int mCurWinCountInGameSession = 0;
    bool mNeedCheck = true;
    Action mAfterRateCloseCallback;
    platform::ReviewClient mReviewManager;
    std::optional<platform::ReviewTicket> mReviewInfo;
};

}  // namespace TileGame::Scripts
