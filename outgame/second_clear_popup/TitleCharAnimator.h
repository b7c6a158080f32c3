#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/WeakRef.h"

namespace Engine {
class Text;
}

namespace Vorn::InGame {

// Scales the visible characters of a laid-out text one by one about their own centres (a letter-by-letter
// title). Takes the layout as it is when made, bends included.
class TitleCharAnimator {
public:
    explicit TitleCharAnimator(Engine::Text* text);

    int CharacterCount() const { return static_cast<int>(_quads.size()); }
    void SetScale(int index, float scale);
    float Scale(int index) const;
    void SetAllScale(float scale);

private:
    void Apply();
    Engine::WeakRef<Engine::Text> _text;
    std::vector<int> _indices;
    std::vector<std::array<glm::vec2, 4>> _quads;
    std::vector<float> _scales;
};

} // namespace Vorn::InGame
