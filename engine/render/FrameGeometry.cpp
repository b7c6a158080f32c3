/*
 * Gathers one frame's triangles as screen-space vertices, orders them far to near and draws them
 * in batches. Begin comes first, then the Add calls, then Submit. Each Add call that yields
 * triangles extends a list of chunks, which point either into a mesh's cache or into the frame's
 * own buffers. Stamps from one counter mark when light, view or cached contents change, and Submit
 * compares them with the last frame's to decide how much sorting it can skip. Chunks hold plain
 * pointers, so a cache must stay alive and in place until Submit.
 */
#include "engine/render/FrameGeometry.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Engine {

namespace {

SDL_Color ToSdl(const glm::vec3& rgb, float a) {
    return SDL_Color{ColorByte(rgb.r), ColorByte(rgb.g), ColorByte(rgb.b), ColorByte(a)};
}
SDL_Color ToSdl(const Color& c) {
    return SDL_Color{ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

// Far to near; equal depths keep emission order, so the order is total and a merge equals a full sort.
bool FarFirst(float depthA, std::uint32_t firstA, float depthB, std::uint32_t firstB) {
    return depthA != depthB ? depthA > depthB : firstA < firstB;
}

const Material& PlainMaterial() {
    static const Material plain;
    return plain;
}

// The lengths of the first three columns are the axis scales. Taking the largest, 3 for a scale of
// (1, 3, 2), keeps a bounding radius from being underestimated on an unevenly scaled object.
float LargestAxisScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

} // namespace

void FrameGeometry::Begin(const Projector& projector, const FrameLight& light) {
    FrameLight normalised = light;
    // Normalising before the comparison means a light whose direction differs only in length is
    // not taken for a new one. A direction of almost no length falls back to straight down.
    normalised.Direction =
        glm::length(light.Direction) > 1e-6f ? glm::normalize(light.Direction) : glm::vec3(0, -1, 0);
    if (!_begun || !(normalised == _light)) {
        _light = normalised;
        _lightStamp = ++_stamps;
    }
    // Light and view have separate stamps so that a moving camera forces meshes to be projected
    // again but not lit again.
    if (!_begun || !(projector == _proj)) {
        _proj = projector;
        _viewStamp = ++_stamps;
    }
    _begun = true;
    _chunks.clear();
    _own.clear();
    _ownDepths.clear();
    _triCount = 0;
}

float FrameGeometry::PixelsPerUnit(float viewDepth) const {
    // Orthographic scale ignores depth: a height of 600 and a size of 5 give 60 pixels per unit.
    if (_proj.Orthographic)
        return _proj.OrthographicSize > 0.0f ? _proj.Height / (2.0f * _proj.OrthographicSize) : 0.0f;
    // Raising the depth to the near clip keeps the scale from growing without limit, or turning
    // negative, for something beside or behind the camera. At height 600, depth 10 and a
    // half-angle tangent of 0.5 the result is 60.
    const float depth = std::max(viewDepth, _proj.NearClip);
    return depth > 0.0f && _proj.TanHalfFov > 0.0f ? _proj.Height / (2.0f * depth * _proj.TanHalfFov) : 0.0f;
}

FrameGeometry::ProjectedVertex FrameGeometry::Project(const glm::vec3& world, const SDL_Color& c) const {
    glm::vec3 v = _proj.WorldToView(world);
    glm::vec3 s = _proj.ViewToScreen(v);
    // Only a perspective view tests the near plane. The flag is set per vertex, and Keep drops the
    // whole triangle if any corner carries it.
    bool clipped = v.z > _proj.FarClip || (!_proj.Orthographic && v.z < _proj.NearClip);
    return {s.x, _proj.Height - s.y, v.z, c, clipped};
}

bool FrameGeometry::Keep(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c,
                         bool cull) const {
    if (a.Clipped || b.Clipped || c.Clipped)
        return false;
    // Front faces wind counter-clockwise seen from outside, which is clockwise (positive area) in y-down
    // pixels.
    const float area = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
    // With culling, a back face has negative area and goes. Without it either winding stays, and
    // only triangles with no area are dropped.
    if (cull ? area <= 0.0f : area == 0.0f)
        return false;
    const float w = _proj.Width, h = _proj.Height;
    // A triangle goes only if all three corners lie beyond the same edge, so one that spans the
    // screen with every corner outside it is kept.
    return !((a.X < 0 && b.X < 0 && c.X < 0) || (a.Y < 0 && b.Y < 0 && c.Y < 0) ||
             (a.X > w && b.X > w && c.X > w) || (a.Y > h && b.Y > h && c.Y > h));
}

void FrameGeometry::PushOwn(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c) {
    // An own chunk is extended only while it is the last one. Own triangles, then a cached mesh,
    // then own triangles make three chunks, which keeps chunk order equal to emission order, the
    // tie-breaker for equal depths.
    if (_chunks.empty() || _chunks.back().Cache) {
        Chunk chunk;
        chunk.FirstTri = static_cast<std::uint32_t>(_triCount);
        chunk.OwnFirst = static_cast<std::uint32_t>(_own.size());
        _chunks.push_back(chunk);
    }
    for (const ProjectedVertex* p : {&a, &b, &c})
        _own.push_back(SDL_Vertex{SDL_FPoint{p->X, p->Y}, p->C, SDL_FPoint{0, 0}});
    // One depth per triangle, the mean of its corners, is the key for sorting: corners at 2, 3 and
    // 7 sort as 4.
    _ownDepths.push_back((a.Z + b.Z + c.Z) * (1.0f / 3.0f));
    ++_chunks.back().TriCount;
    ++_triCount;
}

void FrameGeometry::Light(const Mesh& mesh, const glm::mat4& localToWorld, const Material& material,
                          const Color& tint, std::vector<glm::vec3>& world,
                          std::vector<SDL_Color>& colors) const {
    const size_t n = mesh.Vertices.size();
    world.resize(n);
    colors.resize(n);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them. The results still need normalising, which the loop
    // does.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
    const Color base = material.MainColor() * tint;
    const bool hasEmission = material.HasProperty("_EmissionColor");
    const glm::vec3 emission = hasEmission ? glm::vec3(material.GetColor("_EmissionColor")) : glm::vec3(0.0f);
    const bool hasNormals = mesh.Normals.size() == n;
    const bool hasColors = mesh.Colors.size() == n;
    const glm::vec3 toLight = -_light.Direction;
    for (size_t i = 0; i < n; ++i) {
        world[i] = glm::vec3(localToWorld * glm::vec4(mesh.Vertices[i], 1.0f));
        Color albedo = hasColors ? base * mesh.Colors[i] : base;
        // A mesh without a normal for each vertex gets the full directional light, while a normal
        // that collapses to zero length gets ambient and emission only.
        float diffuse = 1.0f;
        if (hasNormals) {
            glm::vec3 nw = normalMatrix * mesh.Normals[i];
            float len = glm::length(nw);
            diffuse = len > 1e-12f ? std::max(0.0f, glm::dot(nw / len, toLight)) : 0.0f;
        }
        glm::vec3 lit = glm::vec3(albedo) * (_light.Ambient + _light.Color * diffuse) + emission;
        colors[i] = ToSdl(lit, albedo.a);
    }
}

void FrameGeometry::AddMesh(const Mesh& mesh, const glm::mat4& localToWorld, const Material& material,
                            const Color& tint) {
    const size_t n = mesh.Vertices.size();
    if (n == 0)
        return;
    Light(mesh, localToWorld, material, tint, _scratchWorld, _scratchColors);
    _scratch.resize(n);
    for (size_t i = 0; i < n; ++i)
        _scratch[i] = Project(_scratchWorld[i], _scratchColors[i]);
    const auto& idx = mesh.Triangles;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        // A triangle with an index past the vertex list is skipped, since it would read outside
        // the scratch buffer.
        if (idx[t] >= n || idx[t + 1] >= n || idx[t + 2] >= n)
            continue;
        const auto &a = _scratch[idx[t]], &b = _scratch[idx[t + 1]], &c = _scratch[idx[t + 2]];
        if (Keep(a, b, c, true))
            PushOwn(a, b, c);
    }
}

void FrameGeometry::AddMesh(MeshDrawCache& cache, const std::shared_ptr<const Mesh>& mesh,
                            const Transform& transform, const std::shared_ptr<const Material>& material,
                            const Color& tint) {
    if (!mesh || mesh->Vertices.empty())
        return;
    const Material& m = material ? *material : PlainMaterial();
    // Stamps are counted per FrameGeometry, so a cache last filled by another one could match by
    // chance. Comparing the owner first rules that out.
    const bool sameSource = cache._geometry == this && cache._source == mesh &&
                            cache._sourceRevision == mesh->Revision() && cache._material == &m &&
                            cache._materialRevision == m.Revision() && cache._tint == tint &&
                            cache._poseVersion == transform.PoseVersion();
    const bool lit = sameSource && cache._lightStamp == _lightStamp;
    // Two kinds of staleness meet here: a changed source or light means lighting and projecting
    // again, while a changed view alone usually means only projecting again.
    if (!lit || cache._viewStamp != _viewStamp) {
        const glm::mat4 localToWorld = transform.LocalToWorldMatrix();
        const Mesh* drawn = mesh.get();
        if (mesh->HasDetailLevels()) {
            // Column 3 of the matrix is the object's origin in world space, so a single depth
            // there picks the detail level for the whole mesh.
            const float depth = _proj.WorldToView(glm::vec3(localToWorld[3])).z;
            drawn = &mesh->ForScreenRadius(mesh->BoundingRadius() * LargestAxisScale(localToWorld) *
                                           PixelsPerUnit(depth));
        }
        // A view change can also switch the detail level. The cached positions and colours belong
        // to the old level's vertices, so they must be made again even under the same light.
        if (!lit || drawn != cache._drawn) {
            Light(*drawn, localToWorld, m, tint, cache._world, cache._colors);
            ++cache._litCount;
        }
        cache._geometry = this;
        cache._source = mesh;
        cache._sourceRevision = mesh->Revision();
        cache._drawn = drawn;
        cache._drawnTriangles = drawn->TriangleCount();
        cache._materialHold = material;
        cache._material = &m;
        cache._materialRevision = m.Revision();
        cache._tint = tint;
        cache._poseVersion = transform.PoseVersion();
        cache._lightStamp = _lightStamp;
        cache._viewStamp = _viewStamp;
        // A new stamp tells Submit that these triangles may no longer match the ones it ordered
        // last frame.
        cache._stamp = ++_stamps;

        const size_t n = drawn->Vertices.size();
        _scratch.resize(n);
        for (size_t i = 0; i < n; ++i)
            _scratch[i] = Project(cache._world[i], cache._colors[i]);
        cache._verts.clear();
        cache._depths.clear();
        const auto& idx = drawn->Triangles;
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            if (idx[t] >= n || idx[t + 1] >= n || idx[t + 2] >= n)
                continue;
            const auto &a = _scratch[idx[t]], &b = _scratch[idx[t + 1]], &c = _scratch[idx[t + 2]];
            if (!Keep(a, b, c, true))
                continue;
            for (const ProjectedVertex* p : {&a, &b, &c})
                cache._verts.push_back(SDL_Vertex{SDL_FPoint{p->X, p->Y}, p->C, SDL_FPoint{0, 0}});
            cache._depths.push_back((a.Z + b.Z + c.Z) * (1.0f / 3.0f));
        }
    }
    // With every triangle culled there is nothing to add, but the cache stays valid, so an
    // unchanged mesh costs no new work next frame.
    if (cache._depths.empty())
        return;
    Chunk chunk;
    chunk.Cache = &cache;
    chunk.Stamp = cache._stamp;
    chunk.FirstTri = static_cast<std::uint32_t>(_triCount);
    chunk.TriCount = static_cast<std::uint32_t>(cache._depths.size());
    _chunks.push_back(chunk);
    _triCount += chunk.TriCount;
}

void FrameGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& ca,
                                const Color& cb, const Color& cc) {
    auto pa = Project(a, ToSdl(ca)), pb = Project(b, ToSdl(cb)), pc = Project(c, ToSdl(cc));
    if (Keep(pa, pb, pc, false))
        PushOwn(pa, pb, pc);
}

void FrameGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                            const Color& color) {
    AddTriangle(a, b, c, color, color, color);
    AddTriangle(a, c, d, color, color, color);
}

// Builds the order from the last one: triangles of unchanged chunks are carried over already
// sorted, the rest are sorted alone, and the two lists are merged. Returns false, leaving the work
// to OrderFully, when the unchanged chunks no longer come in the same sequence.
bool FrameGeometry::OrderByReuse() {
    // Where each of this frame's cached chunks sat in the last one; kept chunks must keep their order.
    _oldToNew.assign(_lastChunks.size(), -1);
    std::int64_t previousOld = -1;
    for (size_t k = 0; k < _chunks.size(); ++k) {
        const MeshDrawCache* cache = _chunks[k].Cache;
        // Submit has already advanced the frame counter, so the previous Submit is _frame - 1. A
        // cache that was not in it has no old order to reuse.
        if (!cache || cache->_lastFrame != _frame - 1 || cache->_lastChunk >= _lastChunks.size())
            continue;
        const Chunk& old = _lastChunks[cache->_lastChunk];
        if (old.Cache != cache || old.Stamp != _chunks[k].Stamp)
            continue;
        // Equal depths are settled by emission order, so a swap could leave the carried list
        // unsorted. If A, B, C becomes A, C, B, then B's old place 1 comes after C's 2 and reuse
        // stops. The same cache twice in a frame stops it too.
        if (static_cast<std::int64_t>(cache->_lastChunk) <= previousOld)
            return false;
        previousOld = cache->_lastChunk;
        _oldToNew[cache->_lastChunk] = static_cast<std::int64_t>(k);
    }
    _kept.clear();
    for (const Tri& t : _lastTris) {
        const std::int64_t k = _oldToNew[t.Chunk];
        if (k < 0)
            continue;
        const Chunk& now = _chunks[static_cast<size_t>(k)];
        // The place within the chunk stays while the chunk's start moves. For a chunk that began
        // at triangle 10 and now begins at 4, vertex 36 has offset 6 and becomes 18.
        const std::uint32_t offset = t.First - _lastChunks[t.Chunk].FirstTri * 3;
        _kept.push_back({t.Depth, now.FirstTri * 3 + offset, static_cast<std::uint32_t>(k)});
    }
    _fresh.clear();
    for (size_t k = 0; k < _chunks.size(); ++k) {
        const Chunk& chunk = _chunks[k];
        // Skips exactly the chunks mapped above. The frame's own chunks and rebuilt caches fall
        // through to be sorted.
        if (chunk.Cache && chunk.Cache->_lastFrame == _frame - 1 &&
            chunk.Cache->_lastChunk < _oldToNew.size() &&
            _oldToNew[chunk.Cache->_lastChunk] == static_cast<std::int64_t>(k))
            continue;
        const float* depths =
            chunk.Cache ? chunk.Cache->_depths.data() : _ownDepths.data() + chunk.OwnFirst / 3;
        for (std::uint32_t i = 0; i < chunk.TriCount; ++i)
            _fresh.push_back({depths[i], (chunk.FirstTri + i) * 3, static_cast<std::uint32_t>(k)});
    }
    auto order = [](const Tri& x, const Tri& y) { return FarFirst(x.Depth, x.First, y.Depth, y.First); };
    std::sort(_fresh.begin(), _fresh.end(), order);
    _tris.resize(_kept.size() + _fresh.size());
    std::merge(_kept.begin(), _kept.end(), _fresh.begin(), _fresh.end(), _tris.begin(), order);
    return true;
}

void FrameGeometry::OrderFully() {
    _tris.clear();
    for (size_t k = 0; k < _chunks.size(); ++k) {
        const Chunk& chunk = _chunks[k];
        // OwnFirst counts vertices but there is one depth per triangle, hence the division by 3.
        const float* depths =
            chunk.Cache ? chunk.Cache->_depths.data() : _ownDepths.data() + chunk.OwnFirst / 3;
        for (std::uint32_t i = 0; i < chunk.TriCount; ++i)
            _tris.push_back({depths[i], (chunk.FirstTri + i) * 3, static_cast<std::uint32_t>(k)});
    }
    std::sort(_tris.begin(), _tris.end(),
              [](const Tri& x, const Tri& y) { return FarFirst(x.Depth, x.First, y.Depth, y.First); });
}

namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color);
}

// SDL's software renderer looks at each triangle with the one before it in the same call: when they share
// two corners and the second is of one colour, it may take the pair for an upright rectangle, fill that
// (near-flat slivers included), and then blend every later triangle of the call through a scratch surface of
// its own. Such a triangle therefore starts a call of its own, so SDL never pairs it.
bool SdlMayPair(const SDL_Vertex* previous, const SDL_Vertex* current) {
    if (!SameColor(current[0].color, current[1].color) || !SameColor(current[0].color, current[2].color))
        return false;
    int shared = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (SameVertex(previous[i], current[j])) {
                ++shared;
                // Each earlier corner counts at most once, even if the current triangle repeats a
                // vertex.
                break;
            }
    return shared == 2;
}

} // namespace

void FrameGeometry::BuildBatches() {
    _batches.clear();
    for (std::uint32_t v = 0; v + 2 < _sorted.size(); v += 3) {
        // Opacity is judged on the rounded byte: alpha 0.999 becomes 255 and is opaque, 0.998
        // becomes 254 and is blended.
        const bool opaque =
            _sorted[v].color.a == 255 && _sorted[v + 1].color.a == 255 && _sorted[v + 2].color.a == 255;
        const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // Only neighbours in the sorted order are joined, so batching never changes what is drawn
        // over what. The check for an existing batch must come first, as it guarantees a triangle
        // at v - 3.
        const bool continues = !_batches.empty() && _batches.back().Blend == blend &&
                               !(opaque && SdlMayPair(&_sorted[v - 3], &_sorted[v]));
        if (!continues)
            _batches.push_back({blend, v, 0});
        _batches.back().Count += 3;
    }
}

size_t FrameGeometry::Submit(SDL_Renderer* renderer) {
    ++_frame;
    bool same = _lastValid && _chunks.size() == _lastChunks.size();
    // Own chunks have no cache, so a frame with even one of them is always ordered again.
    for (size_t k = 0; same && k < _chunks.size(); ++k)
        same = _chunks[k].Cache && _chunks[k].Cache == _lastChunks[k].Cache &&
               _chunks[k].Stamp == _lastChunks[k].Stamp;
    if (same) {
        _sortWork = SortWork::Reused;
    } else {
        // Every vertex in emission order, then the order of its triangles.
        _verts.resize(_triCount * 3);
        for (const Chunk& chunk : _chunks) {
            const SDL_Vertex* from = chunk.Cache ? chunk.Cache->_verts.data() : _own.data() + chunk.OwnFirst;
            std::copy(from, from + chunk.TriCount * 3, _verts.begin() + chunk.FirstTri * 3);
        }
        if (_lastValid && OrderByReuse()) {
            _sortWork = SortWork::Merged;
        } else {
            OrderFully();
            _sortWork = SortWork::Full;
        }
        _sorted.resize(_tris.size() * 3);
        size_t o = 0;
        for (const Tri& t : _tris) {
            _sorted[o++] = _verts[t.First];
            _sorted[o++] = _verts[t.First + 1];
            _sorted[o++] = _verts[t.First + 2];
        }
        BuildBatches();
        // This must follow the ordering, because OrderByReuse reads the places these fields held
        // in the last frame.
        for (size_t k = 0; k < _chunks.size(); ++k)
            if (auto* cache = _chunks[k].Cache) {
                cache->_lastFrame = _frame;
                cache->_lastChunk = static_cast<std::uint32_t>(k);
            }
        std::swap(_lastTris, _tris);
        _lastChunks = _chunks;
        _lastValid = true;
    }
    // The places are unchanged, but the frame number must still move on, or the next Submit would
    // treat these caches as absent from this one.
    if (same)
        for (size_t k = 0; k < _chunks.size(); ++k)
            _chunks[k].Cache->_lastFrame = _frame;
    // Without a renderer the triangles are still ordered, batched and counted.
    if (renderer)
        for (const GeometryBatch& batch : _batches) {
            SDL_SetRenderDrawBlendMode(renderer, batch.Blend);
            SDL_RenderGeometry(renderer, nullptr, _sorted.data() + batch.First, static_cast<int>(batch.Count),
                               nullptr, 0);
        }
    return _sorted.size() / 3;
}

} // namespace Engine
