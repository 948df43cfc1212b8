/// Starts the attribution service and sends it events and revenue.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace Corvane {

/// The currency of every amount reported to an outside service.
inline constexpr const char* kReportedCurrency = "USD";

class AdjustManager final : public Singleton<AdjustManager> {
public:
    /// Also starts the game's ad rules.
    void Init() override;

    /// The token for `TrackPayment` of a granted offer.
    static const std::string& PaymentEventToken();

    // An empty token sends nothing.
    /// Only the Amazon store's token counts. `param` is key, value, key, value...
    void TrackEvent(const std::string& googleEventTokens, const std::string& amazonEventToken,
                    const std::string& iOSEventToken, std::vector<std::string> param = {});
    void TrackEvent(const std::string& eventToken) { TrackEvent({}, eventToken, {}); }
    void TrackPayment(const std::string& eventToken, float earnUSD, const std::string& transactionId);

    // The game makes no use of its attribution.
    void GetAdjustAttributionInfo() {}
    void AttributionChangedDelegate(const std::string& /*attributionInfo*/) {}

private:
    friend Singleton;
    AdjustManager();

    std::string mAppToken;
};

}  // namespace Corvane
