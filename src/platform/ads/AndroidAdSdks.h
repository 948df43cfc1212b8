/// Local stand-ins for the two ad networks that are reached over the Android bridge. Each function fills
/// in one class of the Android runtime. They follow `standIns.mintegral` and `standIns.chartboost`.
#pragma once

namespace platform {

class AndroidObject;

namespace MintegralSdk {
void DefineFactory(AndroidObject& type);
void DefineInterstitialHandler(AndroidObject& type);
void DefineRewardedHandler(AndroidObject& type);
}  // namespace MintegralSdk

namespace ChartboostSdk {
void DefineStarter(AndroidObject& type);
void DefineInterstitial(AndroidObject& type);
void DefineRewarded(AndroidObject& type);
}  // namespace ChartboostSdk

}  // namespace platform
