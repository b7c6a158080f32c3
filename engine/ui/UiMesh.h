#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

// One UI vertex in the graphic's own space (relative to its pivot), with a texture coordinate (0,0 the
// texture's top-left) and a colour.
struct UiVertex {
    glm::vec2 Position{0.0f};
    glm::vec2 Uv{0.0f};
    Color Tint = Colors::White;
};

// A graphic's triangles: a plain list, three vertices per triangle, a quad as six.
struct UiMesh {
    std::vector<UiVertex> Vertices;
    void Clear() { Vertices.clear(); }
    // Two triangles bl-tl-tr and tr-br-bl.
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
        Vertices.insert(Vertices.end(), {bl, tl, tr, tr, br, bl});
    }
};

} // namespace Engine
