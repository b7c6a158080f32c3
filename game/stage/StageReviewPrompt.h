#pragma once

#include "engine/async/Routine.h"

namespace ProjectName::InGame {

// The store's review prompt after a chosen clear: asks for the flow and launches it, waiting for each step
// (a failed request ends it quietly).
struct StageReviewPrompt {
    static Engine::Routine Show();
};

} // namespace ProjectName::InGame
