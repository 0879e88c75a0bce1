/*
 * Plays the store's review prompt locally: a request hands out a numbered ticket and a launch uses
 * it up. Both return an unfinished operation at once and complete it from a posted main-thread
 * call, so callers must wait for `isDone`.
 */
#include "platform/Services/StoreReview.h"

#include <set>

#include "platform/Time/MainThread.h"

namespace Platform {
namespace {

class LocalStoreReview final : public StoreReview {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
        // Numbers start at 1, so a default ticket, with id 0, is never valid.
        _unusedTickets.insert(++_lastTicket);
        return EndNextFrame(ReviewError::NoError, ReviewTicket{_lastTicket});
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) override {
        // Erasing tells whether the ticket was still unused: the first launch with ticket 1
        // removes it, and a second finds nothing and ends in an error.
        const bool isValid = _unusedTickets.erase(ticket.id) > 0;
        return EndNextFrame(isValid ? ReviewError::NoError : ReviewError::ErrorLaunchingFlow, {});
    }

private:
    static std::shared_ptr<ReviewOperation> EndNextFrame(ReviewError error,
                                                         std::optional<ReviewTicket> ticket) {
        auto operation = std::make_shared<ReviewOperation>();
        // The copied pointer keeps the operation alive even if the caller drops it.
        MainThread::Post([=] { *operation = {.isDone = true, .error = error, .ticket = ticket}; });
        return operation;
    }

    std::set<int> _unusedTickets;
    int _lastTicket = 0;
};

} // namespace

std::string_view NameOf(ReviewError error) {
    switch (error) {
        case ReviewError::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewError::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        default: return "NoError";
    }
}

std::unique_ptr<StoreReview> StoreReview::MakeLocal() {
    return std::make_unique<LocalStoreReview>();
}

} // namespace Platform
