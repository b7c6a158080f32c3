#pragma once

#include "engine/async/Routine.h"

namespace ProjectName::InGame {

// The store's review prompt after a chosen clear, through the review service (once per app version, while
// the parameter allows it); the clear sequence waits for it to end.
struct StageReviewPrompt {
    static Engine::Routine Show();
};

} // namespace ProjectName::InGame
