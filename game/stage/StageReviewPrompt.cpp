#include "game/stage/StageReviewPrompt.h"

#include "shop_services/review/ReviewService.h"

namespace ProjectName::InGame {

Engine::Routine StageReviewPrompt::Show() {
    // The service decides whether this app version may still ask (and asks only once).
    co_await ReviewService::I().ShowReviewPopup();
}

} // namespace ProjectName::InGame
