#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"

namespace Engine {
class Camera;
}

namespace ProjectName::InGame::Misc {

// The board's backdrop: one of a few patterns, chosen by the "background_pattern_id" parameter.
class BackgroundView : public Engine::Component {
public:
    // Each pattern is the colour the board's camera clears to.
    std::vector<Engine::Color> _patternMaterials;
    Engine::WeakRef<Engine::Camera> _patternRenderer;

    // An index outside the list keeps the first pattern (a bad parameter never stops the stage).
    void SetPattern(int index);
    int CurrentPattern() const { return _current; }

private:
    int _current = -1;
};

} // namespace ProjectName::InGame::Misc
