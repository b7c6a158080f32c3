#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"

namespace ProjectName::InGame {

// The stage's colours, shared by the HUD, the popups and the home buttons.
struct StageStyle {
    static inline const Engine::Color Bar{0.12f, 0.15f, 0.27f, 0.85f};
    static inline const Engine::Color Frame{0.98f, 0.96f, 0.91f, 1.0f};
    static inline const Engine::Color Ink{0.18f, 0.16f, 0.22f, 1.0f};
    static inline const Engine::Color Play{0.26f, 0.63f, 0.33f, 1.0f};
    static inline const Engine::Color Coin{0.93f, 0.62f, 0.12f, 1.0f};
    static inline const Engine::Color Video{0.38f, 0.36f, 0.85f, 1.0f};
    static inline const Engine::Color Quit{0.86f, 0.33f, 0.30f, 1.0f};
    static inline const Engine::Color Round{0.22f, 0.27f, 0.45f, 1.0f};
    static inline const Engine::Color Lock{0.1f, 0.1f, 0.12f, 0.6f};
};

// A button's click stream; the never-firing fallback when the button is absent.
inline Engine::Rx::Observable<Engine::Unit> ClickStream(const Engine::WeakRef<Engine::Button>& button,
                                                        Engine::Rx::Subject<Engine::Unit>& fallback) {
    if (auto* b = button.Get())
        return b->OnClickAsObservable();
    return fallback.AsObservable();
}

} // namespace ProjectName::InGame
