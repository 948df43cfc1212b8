/// A local stand-in for the header-bidding service. It follows `standIns.amazon` in the settings and notes
/// each "bid" in its journal.
#pragma once

#include <functional>
#include <string>

namespace platform::AmazonAds {

enum class BidKind { Video, Banner };

struct BidRequest {
    BidKind kind = BidKind::Video;
    int width = 0;
    int height = 0;
    std::string slotId;
};

struct BidAnswer {
    bool succeeded = false;
    std::string content;  ///< The response's payload, or the error's message.
};

void Initialize(const std::string& appId);
/// Answers once, on the SDK thread.
void LoadAd(const BidRequest& request, std::function<void(const BidAnswer&)> answer);

}  // namespace platform::AmazonAds
