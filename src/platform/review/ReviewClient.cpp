/*
 * Hands out review operations that start undone and are filled in by SdkThread in a later frame,
 * so callers keep the pointer and poll it.
 */
#include "platform/review/ReviewClient.h"

#include "platform/sdk/Journal.h"
#include "platform/sdk/Script.h"
#include "platform/sdk/SdkThread.h"

namespace platform {
namespace {

constexpr std::string_view kService = "review";

std::shared_ptr<const ReviewOperation> CompleteLater(ReviewTicket ticket) {
    auto operation = std::make_shared<ReviewOperation>();
    // The closure shares ownership, so the operation outlives a caller that drops it. The setting
    // is read at completion, not at the request.
    SdkThread::After(0.0, [operation, ticket] {
        *operation = {.done = true, .failed = !Script(kService).Flag("available"), .ticket = ticket};
    });
    return operation;
}

}  // namespace

std::shared_ptr<const ReviewOperation> ReviewClient::RequestReviewFlow() {
    return CompleteLater({++mTicketsIssued});
}

std::shared_ptr<const ReviewOperation> ReviewClient::LaunchReviewFlow(ReviewTicket ticket) {
    Journal::Of(kService).Add("launch", {{"ticket", ticket.number}});
    return CompleteLater(ticket);
}

}  // namespace platform
