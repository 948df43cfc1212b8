/// What the adapters of the directly bridged networks share: a waterfall for each format, and the way
/// they start and show. Without an Android activity an adapter stays inert.
#pragma once

#include "services/ads/AdsAdapter.h"
#include "services/ads/waterfall/Waterfall.h"

namespace Corvane {

class WaterfallAdapter : public AdsAdapter {
public:
    void ReloadInterstitialAds() final { mInterstitials.Reload(); }
    void ReloadRewardedAds() final { mRewarded.Reload(); }

    bool IsInterstitialAdReady(const std::string& unitId) const;

protected:
    struct FormatSetup {
        std::vector<Waterfall::Unit> units;
        Waterfall::LogLoad logLoad;
    };

    WaterfallAdapter(AdsNetwork network, FormatSetup interstitials, FormatSetup rewarded);
    ~WaterfallAdapter() = default;

    virtual std::unique_ptr<BridgedAd> NewInterstitialHandler(const std::string& unitId) = 0;
    virtual std::unique_ptr<BridgedAd> NewRewardedHandler(const std::string& unitId) = 0;

    /// What a show writes to the log before the unit id: when the network refuses it, and when it goes on.
    struct ShowLines {
        const char* refused;
        const char* showing;
    };

    /// For the SDK's report of a successful start: makes the handlers and starts both waterfalls, each
    /// after its line in the log.
    void StartWaterfalls(const char* interstitialsLine, const char* rewardedLine);
    /// Rests the waterfall and reports the ad at its unit's floor.
    void ReportFill(Waterfall& waterfall, const LoadedEvent& report, const std::string& unitId);
    bool ShowInterstitialIfReady(const std::string& unitId, ShowLines lines);
    /// There is no ready test: a video that cannot play comes back as a failed show.
    bool ShowRewardedIfKnown(const std::string& unitId, ShowLines lines);

    /// A slot that only writes a line.
    static auto LogOnly(const char* line) {
        return [line](const auto&...) { AdInfoLog(line); };
    }
    /// A slot that writes a line and raises an event.
    auto LogAndRaise(const char* line, const Subject<AdsNetwork>& event) const {
        return [this, line, &event](const auto&...) {
            AdInfoLog(line);
            event.Emit(mNetwork);
        };
    }

    const AdsNetwork mNetwork;
    bool SDKInitSucceed = false;
    platform::AndroidHandle androidContext;
    Waterfall mInterstitials;
    Waterfall mRewarded;

private:
    bool Refuse(Waterfall& waterfall, const char* line, const std::string& unitId);
};

}  // namespace Corvane
