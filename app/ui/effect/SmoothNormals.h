#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Mesh.h"

namespace Engine {
class MeshFilter;
}

namespace Shared::UI {

// Gives the meshes below it normals smoothed across edges flatter than `angle` degrees (sharper edges
// stay hard), on copies of the meshes; the originals come back when it goes.
class SmoothNormals : public Engine::Component {
public:
    float angle = 60.0f;
    std::vector<Engine::WeakRef<Engine::MeshFilter>> mfs;
    std::vector<Engine::MeshPtr> originalMeshes;

    // Copies name, vertices, triangles, normals and colours; an argument error naming "source" or
    // "destination" when one is missing.
    static void CopyMesh(const Engine::Mesh* source, Engine::Mesh* destination);
    // Normals of faces meeting at a vertex position are averaged where they differ by less than the
    // angle; the mesh's vertices are split where a position needs more than one normal.
    static void RecalculateNormals(Engine::Mesh& mesh, float angleDegrees);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Smooth();
    float _lastAngle = 0.0f;
};

} // namespace Shared::UI
