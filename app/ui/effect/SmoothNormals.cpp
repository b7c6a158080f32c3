/*
 * Swaps each mesh below the object for a private copy, rebuilds the copies' normals, and puts the
 * originals back on destroy. RecalculateNormals first gathers the faces around every position,
 * then writes a new mesh whose corners average the faces that lie within the angle. Update repeats
 * this when the angle changes. mfs and originalMeshes are parallel lists, so an entry must be
 * added to or removed from both.
 */
#include "app/ui/effect/SmoothNormals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Shared::UI {

namespace {

// The tolerance grows with the values, about 0.00006 at 60. The tiny floor lets two zeros compare
// equal under the strict less-than.
bool Approximately(float a, float b) {
    float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

using PositionKey = std::tuple<float, float, float>;
// Matches exact coordinates: vertices that differ by a rounding error count as separate positions
// and are not smoothed together.
PositionKey KeyOf(const glm::vec3& p) {
    return {p.x, p.y, p.z};
}

} // namespace

void SmoothNormals::CopyMesh(const Engine::Mesh* source, Engine::Mesh* destination) {
    if (!source)
        throw std::invalid_argument("source");
    if (!destination)
        throw std::invalid_argument("destination");
    destination->Name = source->Name;
    destination->Vertices = source->Vertices;
    destination->Triangles = source->Triangles;
    destination->Normals = source->Normals;
    destination->Colors = source->Colors;
}

void SmoothNormals::RecalculateNormals(Engine::Mesh& mesh, float angleDegrees) {
    // Leftover indices that do not fill a triangle are dropped; a mesh without triangles is left
    // as it was.
    const size_t triCount = mesh.Triangles.size() / 3;
    if (triCount == 0)
        return;
    const bool hasColors = mesh.Colors.size() == mesh.Vertices.size();
    std::vector<glm::vec3> faceNormal(triCount);
    // The faces touching each position, weighted by their corner angle there (so a quad counts the same
    // however it is split into triangles).
    std::map<PositionKey, std::vector<std::pair<size_t, float>>> facesAt;
    for (size_t f = 0; f < triCount; ++f) {
        // at() throws on an index out of range before the mesh is changed. The second pass uses
        // plain indexing and relies on this check.
        const auto& a = mesh.Vertices.at(mesh.Triangles[f * 3]);
        const auto& b = mesh.Vertices.at(mesh.Triangles[f * 3 + 1]);
        const auto& c = mesh.Vertices.at(mesh.Triangles[f * 3 + 2]);
        glm::vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // A triangle without area gets a zero normal, which adds nothing to any sum.
        faceNormal[f] = len > 0.0f ? n / len : glm::vec3(0.0f);
        const glm::vec3 corners[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            glm::vec3 e1 = corners[(k + 1) % 3] - corners[k], e2 = corners[(k + 2) % 3] - corners[k];
            float l1 = glm::length(e1), l2 = glm::length(e2);
            // Rounding can push the cosine just past 1, where acos would give NaN. A square's
            // corner counts as 90 degrees whether it is one corner or two of 45.
            float cornerAngle = l1 > 0.0f && l2 > 0.0f
                                    ? std::acos(std::clamp(glm::dot(e1, e2) / (l1 * l2), -1.0f, 1.0f))
                                    : 0.0f;
            facesAt[KeyOf(corners[k])].emplace_back(f, cornerAngle);
        }
    }
    // Comparing cosines saves an acos for each pair. At 60 degrees the limit is 0.5, so a cube's
    // faces, with dot product 0, keep hard edges.
    const float cosLimit = std::cos(glm::radians(angleDegrees));

    // Each corner gets the weighted mean of the faces at its position within the angle of its own face;
    // corners with the same source vertex and normal share one output vertex.
    Engine::Mesh out;
    out.Name = mesh.Name;
    std::map<std::tuple<std::uint32_t, float, float, float>, std::uint32_t> welded;
    for (size_t f = 0; f < triCount; ++f)
        for (int k = 0; k < 3; ++k) {
            std::uint32_t vi = mesh.Triangles[f * 3 + k];
            // The face itself always counts, even at angle 0, where no dot product is meant to
            // exceed the limit of 1. If everything cancels out, the corner falls back to its own
            // face's normal.
            glm::vec3 sum(0.0f);
            for (auto [g, weight] : facesAt[KeyOf(mesh.Vertices[vi])])
                if (g == f || glm::dot(faceNormal[f], faceNormal[g]) > cosLimit)
                    sum += faceNormal[g] * weight;
            float len = glm::length(sum);
            glm::vec3 n = len > 0.0f ? sum / len : faceNormal[f];
            // The key holds the vertex index, not the position, so vertices with different colours
            // at one place stay apart. Later runs still smooth across such splits, because faces
            // are gathered by position.
            auto key = std::make_tuple(vi, n.x, n.y, n.z);
            auto [it, added] = welded.emplace(key, static_cast<std::uint32_t>(out.Vertices.size()));
            if (added) {
                out.Vertices.push_back(mesh.Vertices[vi]);
                out.Normals.push_back(n);
                if (hasColors)
                    out.Colors.push_back(mesh.Colors[vi]);
            }
            out.Triangles.push_back(it->second);
        }
    mesh = std::move(out);
}

// Filters that share one mesh each get their own copy. The original must be stored before
// SetSharedMesh replaces it.
void SmoothNormals::Awake() {
    std::vector<Engine::MeshFilter*> filters;
    GetGameObject().GetComponentsInChildren(filters, true);
    for (auto* filter : filters) {
        if (!filter->SharedMesh())
            continue; // nothing to copy
        auto copy = std::make_shared<Engine::Mesh>();
        CopyMesh(filter->SharedMesh().get(), copy.get());
        mfs.push_back(Engine::RefOf(filter));
        originalMeshes.push_back(filter->SharedMesh());
        filter->SetSharedMesh(copy);
    }
    Smooth();
}

void SmoothNormals::Smooth() {
    for (auto& ref : mfs)
        if (auto* filter = ref.Get(); filter && filter->SharedMesh())
            RecalculateNormals(*filter->SharedMesh(), angle);
}

void SmoothNormals::Update() {
    // _lastAngle starts at 0, so the first Update also smooths unless the angle is about 0.
    if (!Approximately(angle, _lastAngle))
        Smooth();
    _lastAngle = angle;
}

void SmoothNormals::OnDestroy() {
    // A filter that is gone is skipped, but the index still advances, keeping each original with
    // its own filter.
    for (size_t i = 0; i < mfs.size(); ++i)
        if (auto* filter = mfs[i].Get())
            filter->SetSharedMesh(originalMeshes[i]);
    mfs.clear();
    originalMeshes.clear();
}

} // namespace Shared::UI
