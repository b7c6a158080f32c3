#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "sdk/core/CallLog.h"
#include "sdk/review/IReview.h"

namespace Sdk {

struct ReviewControls {
    ReviewError RequestError = ReviewError::None;
    int RequestFrames = 3; // frames until the request is done; negative: never
    ReviewError LaunchError = ReviewError::None;
    int LaunchFrames = 3;
};

// Operations finish by the frame counter: done `frames` frames after the call (at least one), so a caller
// polling each frame sees them end on a later frame. A launch with information that no successful request
// gave, or that was launched before, ends with InvalidRequest.
class SimulatedReview final : public IReview {
public:
    using Interface = IReview;

    std::shared_ptr<const ReviewRequestOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    ReviewControls& Controls() { return _controls; }
    const CallLog& Log() const { return _log; }
    int LaunchCount() const { return _log.Count("LaunchReviewFlow"); }

private:
    ReviewControls _controls;
    CallLog _log{"Sdk.Review"};
    std::uint64_t _nextToken = 1;
    std::set<std::uint64_t> _issued;
};

} // namespace Sdk
