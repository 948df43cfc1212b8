/*
 * Starts Adjust with the app token from the settings, then the game's ads, and turns later calls
 * into Adjust events, with or without revenue.
 */
#include "services/analytics/AdjustManager.h"

#include "engine/core/Settings.h"
#include "platform/tracking/Adjust.h"
#include "player/GlobalInfo.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane {

namespace Adjust = platform::Adjust;

AdjustManager::AdjustManager() : mAppToken(Settings::Text("adjust.appToken")) {}

void AdjustManager::Init() {
    using namespace TileGame::Scripts;
    // One flag decides both settings: a production build reports to Production and may suppress
    // the log, any other reports to Sandbox and may not.
    const bool production = GlobalInfo::production;
    Adjust::Start({.appToken = mAppToken,
                   .environment = production ? Adjust::Environment::Production : Adjust::Environment::Sandbox,
                   .allowSuppressLog = production});
    GameAdsManager::Instance().InitByAuth(false);
}

const std::string& AdjustManager::PaymentEventToken() {
    return Settings::Text("adjust.paymentToken");
}

void AdjustManager::TrackEvent(const std::string& /*googleEventTokens*/, const std::string& amazonEventToken,
                               const std::string& /*iOSEventToken*/, std::vector<std::string> param) {
    // The overload with a single token passes it in this position, so it is tested here too.
    if (amazonEventToken.empty()) return;
    Adjust::TrackEvent({.token = amazonEventToken, .callbackParameters = std::move(param)});
}

void AdjustManager::TrackPayment(const std::string& eventToken, float earnUSD,
                                 const std::string& transactionId) {
    if (eventToken.empty()) return;
    // The amount is sent as it comes, labelled with the reported currency, so the caller must have
    // converted it to dollars.
    Adjust::TrackEvent({.token = eventToken,
                        .revenue = earnUSD,
                        .currency = kReportedCurrency,
                        .transactionId = transactionId});
}

}  // namespace Corvane
