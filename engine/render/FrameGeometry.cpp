#include "engine/render/FrameGeometry.h"

#include <algorithm>

namespace Engine {

namespace {
SDL_Color ToSdl(const glm::vec3& rgb, float a) {
    return SDL_Color{ColorByte(rgb.r), ColorByte(rgb.g), ColorByte(rgb.b), ColorByte(a)};
}
} // namespace

void FrameGeometry::Begin(const Projector& projector, const FrameLight& light) {
    _proj = projector;
    _light = light;
    _light.Direction =
        glm::length(light.Direction) > 1e-6f ? glm::normalize(light.Direction) : glm::vec3(0, -1, 0);
    _verts.clear();
    _tris.clear();
}

FrameGeometry::ProjectedVertex FrameGeometry::Project(const glm::vec3& world, const Color& c) const {
    glm::vec3 v = _proj.WorldToView(world);
    glm::vec3 s = _proj.ViewToScreen(v);
    bool clipped = v.z > _proj.FarClip || (!_proj.Orthographic && v.z < _proj.NearClip);
    return {s.x, _proj.Height - s.y, v.z,
            SDL_Color{ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}, clipped};
}

bool FrameGeometry::OffScreen(const ProjectedVertex& a, const ProjectedVertex& b,
                              const ProjectedVertex& c) const {
    return (a.X < 0 && b.X < 0 && c.X < 0) || (a.Y < 0 && b.Y < 0 && c.Y < 0) ||
           (a.X > _proj.Width && b.X > _proj.Width && c.X > _proj.Width) ||
           (a.Y > _proj.Height && b.Y > _proj.Height && c.Y > _proj.Height);
}

void FrameGeometry::PushTriangle(const ProjectedVertex& a, const ProjectedVertex& b,
                                 const ProjectedVertex& c) {
    auto first = static_cast<std::uint32_t>(_verts.size());
    for (const ProjectedVertex* p : {&a, &b, &c})
        _verts.push_back(SDL_Vertex{SDL_FPoint{p->X, p->Y}, p->C, SDL_FPoint{0, 0}});
    _tris.push_back({(a.Z + b.Z + c.Z) * (1.0f / 3.0f), first});
}

void FrameGeometry::AddMesh(const Mesh& mesh, const glm::mat4& localToWorld, const Material& material,
                            const Color& tint) {
    const size_t n = mesh.Vertices.size();
    if (n == 0)
        return;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
    const Color base = material.MainColor() * tint;
    const bool hasEmission = material.HasProperty("_EmissionColor");
    const glm::vec3 emission = hasEmission ? glm::vec3(material.GetColor("_EmissionColor")) : glm::vec3(0.0f);
    const bool hasNormals = mesh.Normals.size() == n;
    const bool hasColors = mesh.Colors.size() == n;
    const glm::vec3 toLight = -_light.Direction;

    _scratch.resize(n);
    for (size_t i = 0; i < n; ++i) {
        glm::vec3 world = glm::vec3(localToWorld * glm::vec4(mesh.Vertices[i], 1.0f));
        Color albedo = hasColors ? base * mesh.Colors[i] : base;
        float diffuse = 1.0f;
        if (hasNormals) {
            glm::vec3 nw = normalMatrix * mesh.Normals[i];
            float len = glm::length(nw);
            diffuse = len > 1e-12f ? std::max(0.0f, glm::dot(nw / len, toLight)) : 0.0f;
        }
        glm::vec3 lit = glm::vec3(albedo) * (_light.Ambient + _light.Color * diffuse) + emission;
        ProjectedVertex pv = Project(world, Color(0.0f));
        pv.C = ToSdl(lit, albedo.a);
        _scratch[i] = pv;
    }
    const auto& idx = mesh.Triangles;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (idx[t] >= n || idx[t + 1] >= n || idx[t + 2] >= n)
            continue;
        const auto& a = _scratch[idx[t]];
        const auto& b = _scratch[idx[t + 1]];
        const auto& c = _scratch[idx[t + 2]];
        if (a.Clipped || b.Clipped || c.Clipped)
            continue;
        // Front faces wind counter-clockwise seen from outside, which is clockwise (positive area) in
        // y-down pixels.
        float area = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
        if (area <= 0.0f || OffScreen(a, b, c))
            continue;
        PushTriangle(a, b, c);
    }
}

void FrameGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& ca,
                                const Color& cb, const Color& cc) {
    auto pa = Project(a, ca), pb = Project(b, cb), pc = Project(c, cc);
    if (pa.Clipped || pb.Clipped || pc.Clipped || OffScreen(pa, pb, pc))
        return;
    PushTriangle(pa, pb, pc);
}

void FrameGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                            const Color& color) {
    AddTriangle(a, b, c, color, color, color);
    AddTriangle(a, c, d, color, color, color);
}

size_t FrameGeometry::Submit(SDL_Renderer* renderer) {
    // Far to near; ties keep emission order so equal depths draw deterministically (std::sort with the
    // index as tie-break needs no scratch buffer, unlike stable_sort).
    std::sort(_tris.begin(), _tris.end(), [](const Tri& x, const Tri& y) {
        return x.Depth != y.Depth ? x.Depth > y.Depth : x.First < y.First;
    });
    _sorted.resize(_tris.size() * 3);
    size_t o = 0;
    for (const Tri& t : _tris) {
        _sorted[o++] = _verts[t.First];
        _sorted[o++] = _verts[t.First + 1];
        _sorted[o++] = _verts[t.First + 2];
    }
    if (renderer && !_sorted.empty()) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, _sorted.data(), static_cast<int>(_sorted.size()), nullptr, 0);
    }
    return _tris.size();
}

} // namespace Engine
