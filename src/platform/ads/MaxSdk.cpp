/*
 * Runs the mediation service's ads on AdUnits kept by unit id in one map. Load, Show and
 * CreateBanner make a unit on first use through UnitOf, which ties it to the listener then
 * subscribed for its format. Subscribe therefore has to come before a unit's first use. The banner
 * has no show call on its unit: its visibility is recomputed by UpdateBanner whenever it is
 * created, shown or hidden.
 */
#include "platform/ads/MaxSdk.h"

#include <map>

#include "platform/ads/AdStage.h"
#include "platform/ads/AdUnit.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/SdkThread.h"

namespace platform::MaxSdk {
namespace {

constexpr std::string_view kService = "max";
constexpr const char* kNetworkName = "Placeholder";

bool gHasKey = false;
bool gBannerWanted = false;
std::map<AdFormat, Listener> gListeners;
std::map<std::string, std::shared_ptr<AdUnit>> gUnits;

// The id alone is the key: for an id already in the map, `format` is ignored and the first one
// stays.
AdUnit& UnitOf(AdFormat format, const std::string& adUnitId) {
    std::shared_ptr<AdUnit>& unit = gUnits[adUnitId];
    if (!unit) {
        unit = std::make_shared<AdUnit>(kService, format, adUnitId);
        // The listener is copied into the unit, so a later Subscribe does not reach it. With none
        // subscribed, operator[] yields an empty function, which the check below skips.
        unit->SetListener([listener = gListeners[format], adUnitId](AdEvent event, double revenue) {
            if (listener) listener(event, adUnitId, {revenue, kNetworkName, ""});
        });
    }
    return *unit;
}

/// Each appearance of the banner is one paid impression.
void UpdateBanner(const std::string& adUnitId) {
    const auto banner = gUnits.find(adUnitId);
    const bool visible = gBannerWanted && banner != gUnits.end() && Script(kService).Flag("fills");
    AdStage& stage = AdStage::Instance();
    // Must run before the stage is updated, since it compares with the old state. Two shows in a
    // row pay once; show, hide, show pays twice.
    if (visible && !stage.BannerVisible()) banner->second->Report(AdEvent::RevenuePaid);
    stage.SetBannerVisible(visible);
}

}  // namespace

void SetSdkKey(const std::string& key) {
    gHasKey = !key.empty();
}

void InitializeSdk(engine::Action onInitialized) {
    // The key is read now, so one set after this call does not help this start. Without it the
    // network is still started, but the callback stays silent.
    StartAdNetwork(kService, [hasKey = gHasKey, onInitialized = std::move(onInitialized)](bool started) {
        if (started && hasKey) onInitialized();
    });
}

void Subscribe(AdFormat format, Listener listener) {
    gListeners[format] = std::move(listener);
}

void Load(AdFormat format, const std::string& adUnitId) {
    UnitOf(format, adUnitId).Load();
}

bool IsReady(const std::string& adUnitId) {
    // Uses find rather than UnitOf, so that merely asking does not create a unit and fix its
    // listener.
    const auto unit = gUnits.find(adUnitId);
    return unit != gUnits.end() && unit->second->IsReady();
}

void Show(AdFormat format, const std::string& adUnitId) {
    UnitOf(format, adUnitId).Show();
}

void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    Journal::Of(kService).Add("extra", {{"unit", adUnitId}, {"key", key}, {"value", value}});
}

void CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
    // Called for its side effect: UpdateBanner shows nothing for an id that is not in the map.
    UnitOf(AdFormat::Banner, adUnitId);
    UpdateBanner(adUnitId);
}

void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    // The placeholder fills its strip, so no background is ever seen.
    Journal::Of(kService).Add(
        "bannerBackground",
        {{"unit", adUnitId}, {"rgba", engine::Value::List{color.r, color.g, color.b, color.a}}});
}

void ShowBanner(const std::string& adUnitId) {
    // The wish is remembered even when the banner does not exist yet, and CreateBanner then acts
    // on it. It is one flag for all banner ids.
    gBannerWanted = true;
    UpdateBanner(adUnitId);
}

void HideBanner(const std::string& adUnitId) {
    gBannerWanted = false;
    UpdateBanner(adUnitId);
}

bool IsTablet() {
    return Script(kService).Flag("tablet");
}

bool IsGdprGeography() {
    return Script(kService).Flag("gdprRegion");
}

void ShowCmpForExistingUser(engine::Action onCompleted) {
    Journal::Of(kService).Add("consentFlow");
    SdkThread::Deliver(std::move(onCompleted));
}

}  // namespace platform::MaxSdk
