/*
 * Simulates a review flow in two steps: a request hands out a token, and a launch spends it. Each
 * step returns an operation whose outcome is fixed at the call but reads as None until the
 * engine's frame counter reaches its end frame. The set of issued tokens links the steps, since
 * successful requests add to it and launches remove from it. Changing the controls affects later
 * calls, not operations already returned.
 */
#include "sdk/review/SimulatedReview.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Sdk {

const char* ToString(ReviewError error) {
    switch (error) {
    case ReviewError::None:
        return "None";
    case ReviewError::ServiceUnavailable:
        return "ServiceUnavailable";
    case ReviewError::InvalidRequest:
        return "InvalidRequest";
    case ReviewError::InternalError:
        return "InternalError";
    }
    return "?";
}

namespace {

// Done from a frame on; its outcome is hidden until then.
class FrameOperation {
public:
    // Made at frame 100, a count of 3 is done at frame 103 and a count of 0 at 101, because at
    // least one frame must pass. A negative count never finishes.
    FrameOperation(int frames, ReviewError error)
        : _never(frames < 0), _doneFrame(Engine::Time::Frame() + std::max(1, frames)), _error(error) {}
    bool Done() const { return !_never && Engine::Time::Frame() >= _doneFrame; }
    ReviewError Error() const { return Done() ? _error : ReviewError::None; }

private:
    bool _never;
    long long _doneFrame;
    ReviewError _error;
};

class SimRequest final : public ReviewRequestOperation {
public:
    SimRequest(int frames, ReviewError error, ReviewInfo info) : _op(frames, error), _info(info) {}
    bool IsDone() const override { return _op.Done(); }
    ReviewError Error() const override { return _op.Error(); }
    std::optional<ReviewInfo> Result() const override {
        // The token is held from the start, so this check is what hides it until a successful end.
        if (!_op.Done() || _op.Error() != ReviewError::None)
            return std::nullopt;
        return _info;
    }

private:
    FrameOperation _op;
    ReviewInfo _info;
};

class SimLaunch final : public ReviewOperation {
public:
    SimLaunch(int frames, ReviewError error) : _op(frames, error) {}
    bool IsDone() const override { return _op.Done(); }
    ReviewError Error() const override { return _op.Error(); }

private:
    FrameOperation _op;
};

} // namespace

std::shared_ptr<const ReviewRequestOperation> SimulatedReview::RequestReviewFlow() {
    _log.Add("RequestReviewFlow");
    // A failing request uses up a number as well, but its token is not issued, so a launch with it
    // would end with InvalidRequest.
    ReviewInfo info{_nextToken++};
    if (_controls.RequestError == ReviewError::None)
        _issued.insert(info.Token);
    return std::make_shared<SimRequest>(_controls.RequestFrames, _controls.RequestError, info);
}

// erase returns how many tokens it removed, 1 or 0, which picks the outcome. The token is spent
// even when the controls make the launch fail.
std::shared_ptr<const ReviewOperation> SimulatedReview::LaunchReviewFlow(const ReviewInfo& info) {
    _log.Add("LaunchReviewFlow", {std::to_string(info.Token)});
    // Review information serves one launch only.
    ReviewError error = _issued.erase(info.Token) ? _controls.LaunchError : ReviewError::InvalidRequest;
    return std::make_shared<SimLaunch>(_controls.LaunchFrames, error);
}

} // namespace Sdk
