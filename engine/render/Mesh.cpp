/*
 * Copies, edits and measures triangle data while keeping the revision and detail levels consistent
 * with it. Operations that alter the geometry end in MarkChanged, which raises the revision and
 * drops the levels, so levels are attached last, after all editing.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace Engine {

Mesh::Mesh(const Mesh& other)
    : Name(other.Name), Vertices(other.Vertices), Normals(other.Normals), Colors(other.Colors),
      Triangles(other.Triangles) {}

Mesh::Mesh(Mesh&& other) noexcept
    : Name(std::move(other.Name)), Vertices(std::move(other.Vertices)), Normals(std::move(other.Normals)),
      Colors(std::move(other.Colors)), Triangles(std::move(other.Triangles)),
      _boundingRadius(other._boundingRadius), _details(std::move(other._details)) {
    // The source has lost its data, so a result cached from its old revision must not be reused.
    other.MarkChanged();
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        Name = other.Name;
        Vertices = other.Vertices;
        Normals = other.Normals;
        Colors = other.Colors;
        Triangles = other.Triangles;
        MarkChanged();
    }
    return *this;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        Name = std::move(other.Name);
        Vertices = std::move(other.Vertices);
        Normals = std::move(other.Normals);
        Colors = std::move(other.Colors);
        Triangles = std::move(other.Triangles);
        // Must come before the levels are taken over, since MarkChanged clears _details. The
        // revision goes up from this mesh's own count rather than being copied, so a cache made
        // from the old data sees a change.
        MarkChanged();
        _boundingRadius = other._boundingRadius;
        _details = std::move(other._details);
        other.MarkChanged();
    }
    return *this;
}

void Mesh::Clear() {
    Vertices.clear();
    Normals.clear();
    Colors.clear();
    Triangles.clear();
    MarkChanged();
}

void Mesh::SetDetailLevels(float boundingRadius, std::vector<DetailLevel> levels) {
    _boundingRadius = boundingRadius;
    _details = std::move(levels);
}

const Mesh& Mesh::ForScreenRadius(float radiusPixels) const {
    const Mesh* chosen = this;
    // Limits fall from level to level, so the last match is the coarsest that fits. With limits 40
    // and 20, a radius of 15 picks the second level, 30 the first, and 50 this mesh itself.
    for (const auto& level : _details)
        if (level.Coarse && radiusPixels <= level.MaxRadiusPixels)
            chosen = level.Coarse.get();
    return *chosen;
}

void Mesh::RecalculateNormals() {
    Normals.assign(Vertices.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < Triangles.size(); i += 3) {
        auto a = Triangles[i], b = Triangles[i + 1], c = Triangles[i + 2];
        if (a >= Vertices.size() || b >= Vertices.size() || c >= Vertices.size())
            continue;
        // The cross product's length is twice the triangle's area, so adding it unnormalised
        // weights each face by its size.
        glm::vec3 n = glm::cross(Vertices[b] - Vertices[a], Vertices[c] - Vertices[a]);
        Normals[a] += n;
        Normals[b] += n;
        Normals[c] += n;
    }
    for (auto& n : Normals) {
        float len = glm::length(n);
        // Vertices without a usable face, or whose faces cancel out, get +y instead of a division
        // by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

void Mesh::OrientTrianglesToNormals() {
    // Without one normal per vertex there is nothing to compare with, so the mesh and its revision
    // stay as they are.
    if (Normals.size() != Vertices.size())
        return;
    for (size_t i = 0; i + 2 < Triangles.size(); i += 3) {
        auto a = Triangles[i], b = Triangles[i + 1], c = Triangles[i + 2];
        glm::vec3 face = glm::cross(Vertices[b] - Vertices[a], Vertices[c] - Vertices[a]);
        glm::vec3 mean = Normals[a] + Normals[b] + Normals[c];
        if (glm::dot(face, mean) < 0.0f)
            std::swap(Triangles[i + 1], Triangles[i + 2]);
    }
    MarkChanged();
}

void Mesh::Append(const Mesh& other) {
    // Taken before the vertices are added: with 4 vertices here, the other mesh's index 2 becomes
    // 6.
    auto base = static_cast<std::uint32_t>(Vertices.size());
    bool colors = !Colors.empty() || !other.Colors.empty();
    // Pads with white, which leaves the material colour as it is, before the new vertices arrive,
    // so that appended colours line up with their own vertices.
    if (colors && Colors.size() < Vertices.size())
        Colors.resize(Vertices.size(), Colors::White);
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    Normals.insert(Normals.end(), other.Normals.begin(), other.Normals.end());
    if (colors) {
        if (other.Colors.size() == other.Vertices.size())
            Colors.insert(Colors.end(), other.Colors.begin(), other.Colors.end());
        else
            Colors.resize(Vertices.size(), Colors::White);
    }
    for (auto t : other.Triangles)
        Triangles.push_back(base + t);
    MarkChanged();
}

} // namespace Engine
