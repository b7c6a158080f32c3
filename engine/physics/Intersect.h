#pragma once

#include "engine/physics/Shapes.h"

// The raw per-shape tests the physics queries are built from. Each takes a ray with a unit direction (see
// NormalizeCastDirection) and reports only a hit at a distance from 0 to maxDistance; a sweep with a
// negative or NaN radius hits nothing.
namespace Engine::Intersect {

// Ray against a sphere; a ray that starts inside it does not hit it.
bool RaySphere(const Ray& ray, float maxDistance, const SphereShape& sphere, ShapeHit& hit);

// Ray against an oriented box (slab method in the box's frame); a ray that starts inside it does not hit it.
bool RayBox(const Ray& ray, float maxDistance, const BoxShape& box, ShapeHit& hit);

// A sphere of `radius` swept along the ray against a sphere (ray against the sphere grown by `radius`). A
// sweep that starts overlapping (or touching) hits at distance 0 with the point at its own centre and the
// normal against the sweep.
bool SphereCastSphere(const Ray& path, float radius, float maxDistance, const SphereShape& sphere,
                      ShapeHit& hit);

// A sphere swept against an oriented box, exact: the ray against the box grown by `radius` (three grown
// slabs, twelve edge cylinders, eight corner spheres), the plain grown box first as the usual shortcut.
// Overlap at the start as for SphereCastSphere.
bool SphereCastBox(const Ray& path, float radius, float maxDistance, const BoxShape& box, ShapeHit& hit);

} // namespace Engine::Intersect
