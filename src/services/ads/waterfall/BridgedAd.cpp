#include "services/ads/waterfall/BridgedAd.h"

#include "services/ads/AdsAdapter.h"

namespace Corvane {

void BridgedAd::ShowAd() {
    AdInfoLog(mLogName, " ShowAd");
    if (!mHandler || !androidContext) return;
    AdInfoLog(mLogName, " ", ShowingLogText());
    mHandler->Call("show");
}

}  // namespace Corvane
