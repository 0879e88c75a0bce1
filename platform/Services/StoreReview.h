#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/Services/Service.h"

namespace Platform {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

std::string_view NameOf(ReviewError error);

/// The store's leave to show one review prompt.
struct ReviewTicket {
    int id = 0;
};

/// A step of the review prompt. A routine waits for it: `co_await Until([step] { return step->isDone; })`.
struct ReviewOperation {
    bool isDone = false;
    ReviewError error = ReviewError::NoError;
    /// Set by a request that succeeded.
    std::optional<ReviewTicket> ticket;
};

/// The app store's in-app review prompt. The store decides whether one is really shown; the local client
/// completes both steps without showing anything.
class StoreReview : public Service<StoreReview> {
public:
    static std::unique_ptr<StoreReview> MakeLocal();

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    /// A ticket is good for one launch.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

} // namespace Platform
