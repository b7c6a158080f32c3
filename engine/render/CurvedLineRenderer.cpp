/*
 * Builds a tube mesh through a list of points and passes it to the frame being drawn. New points
 * or objects have no visible effect until Redraw, which reads tracked objects' positions, refills
 * the existing mesh and gives it coarser levels. EmitGeometry builds nothing itself.
 */
#include "engine/render/CurvedLineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FrameGeometry.h"
#include "engine/render/MeshShapes.h"

namespace Engine {

void CurvedLineRenderer::SetPoints(std::vector<glm::vec3> localPoints) {
    _pointObjects.clear();
    _points = std::move(localPoints);
}

void CurvedLineRenderer::SetPointObjects(const std::vector<GameObject*>& objects) {
    _pointObjects.clear();
    for (auto* o : objects)
        _pointObjects.push_back(RefOf(o));
}

void CurvedLineRenderer::CreateMesh() {
    _mesh = std::make_shared<Mesh>();
}

void CurvedLineRenderer::Redraw() {
    if (!_pointObjects.empty()) {
        _points.clear();
        for (auto& ref : _pointObjects)
            if (auto* o = ref.Get())
                _points.push_back(GetTransform().InverseTransformPoint(o->GetTransform().Position()));
    }
    *_mesh = MeshShapes::Tube(MeshShapes::SmoothPath(_points, Subdivisions), Radius, Sides);
    if (_mesh->Vertices.empty() || Radius <= 0.0f)
        return;
    float bound = 0.0f;
    for (const auto& v : _mesh->Vertices)
        bound = std::max(bound, glm::length(v));
    // Coarser tubes, each drawn while the tube's radius on screen is small enough that its facets stay
    // within a pixel of the round tube; fewer curve steps go with them.
    std::vector<Mesh::DetailLevel> levels;
    for (auto [sides, stepDivisor] : {std::pair{6, 2}, std::pair{4, 4}}) {
        // A level must have fewer sides than the full tube: with Sides 8 both are built, with
        // Sides 6 only the four-sided one.
        if (sides >= Sides)
            continue;
        // Subdivisions 8 gives 4 and then 2 steps. For Subdivisions 1 this gives 2, which the min
        // below brings back to 1.
        const int steps = std::max(2, Subdivisions / stepDivisor);
        auto coarse = std::make_shared<Mesh>(
            MeshShapes::Tube(MeshShapes::SmoothPath(_points, std::min(steps, Subdivisions)), Radius, sides));
        // Scaling by bound / Radius turns a limit on the tube's own radius into one on the whole
        // mesh's bounding radius.
        levels.push_back({MeshShapes::RadiusForFacetError(sides, 1.0f) * bound / Radius, std::move(coarse)});
    }
    _mesh->SetDetailLevels(bound, std::move(levels));
}

void CurvedLineRenderer::EmitGeometry(FrameGeometry& frame) {
    frame.AddMesh(_cache, _mesh, GetTransform(), SharedMaterial());
}

} // namespace Engine
