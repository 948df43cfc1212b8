/*
 * Answers each bid request once after a scripted delay, with either a bid text naming the slot or
 * an error text, depending on the flag that Initialize sets and on the settings.
 */
#include "platform/ads/AmazonAds.h"

#include "platform/sdk/Journal.h"
#include "platform/sdk/Script.h"
#include "platform/sdk/SdkThread.h"

namespace platform::AmazonAds {
namespace {

constexpr std::string_view kService = "amazon";

bool gInitialized = false;

// The missing start is checked first, so it hides a "no fill" from the settings.
BidAnswer AnswerFor(const std::string& slotId) {
    if (!gInitialized) return {false, "not initialised"};
    if (!Script(kService).Flag("fills")) return {false, "no fill"};
    return {true, "bid for " + slotId};
}

}  // namespace

void Initialize(const std::string& appId) {
    gInitialized = !appId.empty();
}

void LoadAd(const BidRequest& request, std::function<void(const BidAnswer&)> answer) {
    Journal::Of(kService).Add("bid", {{"kind", request.kind == BidKind::Video ? "video" : "banner"},
                                      {"width", request.width},
                                      {"height", request.height},
                                      {"slot", request.slotId}});
    SdkThread::After(Script(kService).Number("loadDelay"),
                     [slotId = request.slotId, answer = std::move(answer)] {
                         // The answer is worked out only once the delay is over, so an Initialize
                         // made after the request still counts.
                         SdkThread::Deliver(std::bind_front(answer, AnswerFor(slotId)));
                     });
}

}  // namespace platform::AmazonAds
