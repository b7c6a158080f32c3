#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace Sdk {

enum class ReviewError { None = 0, ServiceUnavailable = 1, InvalidRequest = 2, InternalError = 3 };
const char* ToString(ReviewError error);

// What a completed review request hands to the launch.
struct ReviewInfo {
    std::uint64_t Token = 0;
};

// A review step in progress, polled each frame: IsDone turns true on a later frame; Error reads None until
// then.
class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;
    virtual bool IsDone() const = 0;
    virtual ReviewError Error() const = 0;
};

class ReviewRequestOperation : public ReviewOperation {
public:
    // The review information once done without an error; nullopt before or on error.
    virtual std::optional<ReviewInfo> Result() const = 0;
};

// The store's in-app review flow: a request for the flow, then its launch with the request's result.
class IReview {
public:
    virtual ~IReview() = default;
    virtual std::shared_ptr<const ReviewRequestOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace Sdk
