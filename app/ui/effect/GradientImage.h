#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "app/ui/effect/Gradient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Shared::UI {

// Paints a gradient across the graphic on its object along one axis, cutting its quads at every key so
// the colours change where the keys are.
class GradientImage : public Engine::BaseMeshEffect {
public:
    Gradient _gradient;
    Engine::RectAxis _axis = Engine::RectAxis::Vertical;

    void ModifyMesh(Engine::UiMesh& mesh) override;

private:
    void Cut(float t);
    void Split(size_t first, float p);

    std::vector<Engine::UiVertex> _vertexList;
    glm::vec2 _minMax{0.0f};
    int _axisIndex = 1;
};

} // namespace Shared::UI
