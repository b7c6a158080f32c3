#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace ProjectName::InGame {
struct BoardArea;
}

namespace ProjectName::InGame::Misc {

// The board's backdrop: one of a few patterns, chosen by the "background_pattern_id" parameter, and the
// board's playing area laid on it, so a player sees where the board ends and a ball leaves.
class BackgroundView : public Engine::Component {
public:
    // Each pattern is the colour the board's camera clears to.
    std::vector<Engine::Color> _patternMaterials;
    Engine::WeakRef<Engine::Camera> _patternRenderer;

    // The stage's backdrop on `camera`, with the game's patterns (the first one shown).
    static BackgroundView* Create(Engine::Camera& camera);

    // An index outside the list keeps the first pattern (a bad parameter never stops the stage).
    void SetPattern(int index);
    int CurrentPattern() const { return _current; }

    // Lays the playing area under the board: a plate a shade lighter than the pattern, faint lines between
    // the cells and a bright edge just outside them; an empty area shows none.
    void ShowBoard(const BoardArea& area);

private:
    void Recolour();

    int _current = -1;
    Engine::WeakRef<Engine::GameObject> _board;
    Engine::WeakRef<Engine::GameObject> _plate;
    Engine::WeakRef<Engine::GameObject> _lines;
    Engine::WeakRef<Engine::GameObject> _edge;
};

} // namespace ProjectName::InGame::Misc
