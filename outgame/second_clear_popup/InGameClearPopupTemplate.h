#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Vorn::InGame {

// The second clear popup: a bent title, the win-streak badge, the daily-mission panel, the continue button
// in its normal and hard looks, the home button and a full-screen skip button. Registers the badge's and
// the panel's templates too.
struct InGameClearPopupTemplate {
    static inline const std::string Path = "Prefabs/Popup/Vorn/InGameClearPopup";
    static void Register(Engine::Runtime& runtime);
};

} // namespace Vorn::InGame
