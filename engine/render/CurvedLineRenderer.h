#pragma once

#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDrawCache.h"
#include "engine/render/Renderer.h"

namespace Engine {

class GameObject;

// A round tube along a smooth curve through points (a rope). Points are in this object's local space, or
// taken from point objects at every Redraw. The tube changes only on Redraw, so a swinging rope asks for
// one per animation step. Sides and Subdivisions are the finest the tube is drawn with: a tube only a few
// pixels thick on screen is drawn with fewer of both.
class CurvedLineRenderer : public Renderer {
public:
    float Radius = 0.05f;
    int Sides = 8;
    // Curve steps per span between two points (1 draws straight spans).
    int Subdivisions = 8;

    void SetPoints(std::vector<glm::vec3> localPoints);
    // Points that follow objects; objects that have gone are skipped.
    void SetPointObjects(const std::vector<GameObject*>& objects);
    const std::vector<glm::vec3>& Points() const { return _points; }

    // Gives this renderer a fresh, empty mesh of its own.
    void CreateMesh();
    // Rebuilds the tube through the current points.
    void Redraw();
    const Mesh& GetMesh() const { return *_mesh; }

    void EmitGeometry(FrameGeometry& frame) override;
    const MeshDrawCache& DrawCache() const { return _cache; }

private:
    std::vector<glm::vec3> _points;
    std::vector<WeakRef<GameObject>> _pointObjects;
    MeshPtr _mesh = std::make_shared<Mesh>();
    MeshDrawCache _cache;
};

} // namespace Engine
