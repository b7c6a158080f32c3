#include "engine/physics/Intersect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace Engine {

BoxShape BoxShape::Make(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& size) {
    return BoxShape{center, glm::mat3_cast(glm::normalize(rotation)), glm::abs(size) * 0.5f};
}

bool NormalizeCastDirection(const glm::vec3& direction, glm::vec3& unit) {
    float len = glm::length(direction);
    // Written so that NaN fails too.
    if (!(len >= MinCastDirectionLength) || !std::isfinite(len))
        return false;
    unit = direction / len;
    return true;
}

namespace Intersect {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// A touching start reads as a slightly negative entry; take it as distance 0.
constexpr float kTouchTolerance = 1e-5f;
// Direction components below this are parallel to a slab.
constexpr float kParallel = 1e-12f;

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    float len2 = glm::dot(v, v);
    return len2 > 1e-20f ? v / std::sqrt(len2) : fallback;
}

// Entry and exit of the line m + d t (d need not be unit) through the sphere of radius r at the origin.
bool QuadraticEntry(const glm::vec3& m, const glm::vec3& d, float r, float& tEnter, float& tExit) {
    float a = glm::dot(d, d);
    if (a < kParallel)
        return false;
    float b = glm::dot(m, d);
    float c = glm::dot(m, m) - r * r;
    float disc = b * b - a * c;
    if (disc < 0.0f)
        return false;
    float s = std::sqrt(disc);
    tEnter = (-b - s) / a;
    tExit = (-b + s) / a;
    return true;
}

// Entry and exit of the line o + d t through the box |x_i| <= h_i, and the axis it enters by (-1: none).
bool SlabEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& h, float& tEnter, float& tExit,
               int& axis) {
    tEnter = -kInf;
    tExit = kInf;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kParallel) {
            if (std::abs(o[i]) > h[i])
                return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (-h[i] - o[i]) * inv;
        float t2 = (h[i] - o[i]) * inv;
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit)
            return false;
    }
    return true;
}

glm::vec3 FaceNormal(int axis, const glm::vec3& d) {
    glm::vec3 n(0.0f);
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return n;
}

// The box's frame: positions relative to its centre, both read along its axes.
glm::vec3 ToLocal(const BoxShape& box, const glm::vec3& v) {
    return v * box.Axes;
}

bool Accept(float tEnter, float maxDistance, float& t) {
    if (!(tEnter >= -kTouchTolerance))
        return false;
    t = std::max(tEnter, 0.0f);
    return t <= maxDistance;
}

void ReportOverlap(const Ray& path, ShapeHit& hit) {
    hit.Distance = 0.0f;
    hit.Point = path.Origin;
    hit.Normal = -path.Direction;
}

bool SweepAgainstSphere(const Ray& path, float grownRadius, float maxDistance, const SphereShape& sphere,
                        ShapeHit& hit) {
    glm::vec3 m = path.Origin - sphere.Center;
    float tEnter = 0.0f;
    float tExit = 0.0f;
    float t = 0.0f;
    if (!QuadraticEntry(m, path.Direction, grownRadius, tEnter, tExit) || !Accept(tEnter, maxDistance, t))
        return false;
    glm::vec3 n = SafeNormalize(m + path.Direction * t, -path.Direction);
    hit.Distance = t;
    hit.Normal = n;
    hit.Point = sphere.Center + n * sphere.Radius;
    return true;
}

// The nearest entry of the line into the box grown by r (local frame) and the local normal there, when the
// grown box's flat part is not where it enters.
bool RoundedCornerEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& h, float r, float& best,
                        glm::vec3& normal) {
    best = kInf;
    float tEnter = 0.0f;
    float tExit = 0.0f;
    for (int k = 0; k < 3; ++k) {
        glm::vec3 grown = h;
        grown[k] += r;
        int axis = -1;
        if (SlabEntry(o, d, grown, tEnter, tExit, axis) && axis >= 0 && tEnter >= -kTouchTolerance &&
            tEnter < best) {
            best = std::max(tEnter, 0.0f);
            normal = FaceNormal(axis, d);
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (h[k] <= 0.0f)
            continue; // a flat box's edge across its flat axis has no length: the corners cover it
        int i = (k + 1) % 3;
        int j = (k + 2) % 3;
        for (float si : {-1.0f, 1.0f})
            for (float sj : {-1.0f, 1.0f}) {
                glm::vec3 m = o;
                m[i] -= si * h[i];
                m[j] -= sj * h[j];
                m[k] = 0.0f;
                glm::vec3 dd = d;
                dd[k] = 0.0f;
                if (!QuadraticEntry(m, dd, r, tEnter, tExit) || !(tEnter >= -kTouchTolerance) ||
                    tEnter >= best)
                    continue;
                float t = std::max(tEnter, 0.0f);
                if (std::abs(o[k] + d[k] * t) > h[k])
                    continue;
                best = t;
                normal = SafeNormalize(m + dd * t, -d);
            }
    }
    for (int c = 0; c < 8; ++c) {
        glm::vec3 corner((c & 1) ? h.x : -h.x, (c & 2) ? h.y : -h.y, (c & 4) ? h.z : -h.z);
        glm::vec3 m = o - corner;
        if (!QuadraticEntry(m, d, r, tEnter, tExit) || !(tEnter >= -kTouchTolerance) || tEnter >= best)
            continue;
        best = std::max(tEnter, 0.0f);
        normal = SafeNormalize(m + d * best, -d);
    }
    return best < kInf;
}

} // namespace

bool RaySphere(const Ray& ray, float maxDistance, const SphereShape& sphere, ShapeHit& hit) {
    glm::vec3 m = ray.Origin - sphere.Center;
    if (glm::dot(m, m) < sphere.Radius * sphere.Radius)
        return false; // starts inside
    return SweepAgainstSphere(ray, sphere.Radius, maxDistance, sphere, hit);
}

bool RayBox(const Ray& ray, float maxDistance, const BoxShape& box, ShapeHit& hit) {
    glm::vec3 o = ToLocal(box, ray.Origin - box.Center);
    glm::vec3 d = ToLocal(box, ray.Direction);
    float tEnter = 0.0f;
    float tExit = 0.0f;
    int axis = -1;
    // A negative entry means the ray starts inside (or the box is behind it).
    if (!SlabEntry(o, d, box.HalfExtents, tEnter, tExit, axis) || axis < 0 || tEnter < 0.0f ||
        !(tEnter <= maxDistance))
        return false;
    hit.Distance = tEnter;
    hit.Point = ray.Origin + ray.Direction * tEnter;
    hit.Normal = box.Axes * FaceNormal(axis, d);
    return true;
}

bool SphereCastSphere(const Ray& path, float radius, float maxDistance, const SphereShape& sphere,
                      ShapeHit& hit) {
    if (!(radius >= 0.0f))
        return false;
    float grown = radius + sphere.Radius;
    glm::vec3 m = path.Origin - sphere.Center;
    if (glm::dot(m, m) <= grown * grown) { // touching counts as overlapping
        if (!(maxDistance >= 0.0f))
            return false;
        ReportOverlap(path, hit);
        return true;
    }
    return SweepAgainstSphere(path, grown, maxDistance, sphere, hit);
}

bool SphereCastBox(const Ray& path, float radius, float maxDistance, const BoxShape& box, ShapeHit& hit) {
    if (!(radius >= 0.0f))
        return false;
    const glm::vec3& h = box.HalfExtents;
    glm::vec3 o = ToLocal(box, path.Origin - box.Center);
    glm::vec3 d = ToLocal(box, path.Direction);
    glm::vec3 gap = o - glm::clamp(o, -h, h);
    bool inside = std::abs(o.x) < h.x && std::abs(o.y) < h.y && std::abs(o.z) < h.z;
    if (glm::dot(gap, gap) <= radius * radius || inside) { // touching counts as overlapping
        if (!(maxDistance >= 0.0f))
            return false;
        ReportOverlap(path, hit);
        return true;
    }

    float tEnter = 0.0f;
    float tExit = 0.0f;
    int axis = -1;
    if (!SlabEntry(o, d, h + glm::vec3(radius), tEnter, tExit, axis) || tExit < 0.0f)
        return false;
    float t = 0.0f;
    glm::vec3 normal(0.0f);
    bool onFlatFace = false;
    if (axis >= 0 && tEnter >= -kTouchTolerance) {
        t = std::max(tEnter, 0.0f);
        glm::vec3 p = o + d * t;
        onFlatFace = true;
        for (int i = 0; i < 3; ++i)
            if (i != axis && std::abs(p[i]) > h[i])
                onFlatFace = false;
        normal = FaceNormal(axis, d);
    }
    if (!onFlatFace && !RoundedCornerEntry(o, d, h, radius, t, normal))
        return false;
    if (!(t <= maxDistance))
        return false;
    glm::vec3 center = o + d * t;
    hit.Distance = t;
    hit.Point = box.Center + box.Axes * glm::clamp(center, -h, h);
    hit.Normal = box.Axes * normal;
    return true;
}

} // namespace Intersect
} // namespace Engine
