/// A local stand-in for the store's in-app review. It follows `standIns.review` in the settings and shows
/// nothing; a launch ends in `Journal::Of("review")`.
#pragma once

#include <memory>

namespace platform {

/// The store's permission to ask for one review.
struct ReviewTicket {
    int number = 0;
};

/// A request that completes in a later frame.
struct ReviewOperation {
    bool done = false;
    bool failed = false;
    ReviewTicket ticket;
};

class ReviewClient {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow();
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewTicket ticket);

private:
    int mTicketsIssued = 0;
};

}  // namespace platform
