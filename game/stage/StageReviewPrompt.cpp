#include "game/stage/StageReviewPrompt.h"

#include "sdk/Services.h"
#include "sdk/review/IReview.h"

namespace ProjectName::InGame {

Engine::Routine StageReviewPrompt::Show() {
    auto& review = Sdk::Services::Review();
    auto request = review.RequestReviewFlow();
    if (!request)
        co_return;
    auto requested = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil(requested);
    auto info = request->Result();
    if (request->Error() != Sdk::ReviewError::None || !info)
        co_return;
    auto launch = review.LaunchReviewFlow(*info);
    if (!launch)
        co_return;
    auto launched = [launch] { return launch->IsDone(); };
    co_await Engine::WaitUntil(launched);
}

} // namespace ProjectName::InGame
