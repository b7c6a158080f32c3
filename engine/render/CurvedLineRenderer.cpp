#include "engine/render/CurvedLineRenderer.h"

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
}

void CurvedLineRenderer::EmitGeometry(FrameGeometry& frame) {
    frame.AddMesh(*_mesh, GetTransform().LocalToWorldMatrix(), DrawMaterial());
}

} // namespace Engine
