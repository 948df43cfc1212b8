/*
 * Sends a show request on to the Android handler, logging once before the null checks and once
 * after them.
 */
#include "services/ads/waterfall/BridgedAd.h"

#include "services/ads/AdsAdapter.h"

namespace Corvane {

void BridgedAd::ShowAd() {
    AdInfoLog(mShowLines.asked);
    if (!mHandler || !androidContext) return;
    AdInfoLog(mShowLines.going);
    mHandler->Call("show");
}

}  // namespace Corvane
