/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain. Setters that take world values convert them to local ones, then call PoseChanged,
 * which raises the version of the whole subtree so that caches can tell they are stale. The parent
 * pointer and the parent's child list describe the same link and must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

int Transform::SiblingIndex() const {
    if (!_parent)
        return 0;
    auto& c = _parent->_children;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& c = _parent->_children;
    // Removed first, so the index counts the remaining siblings: with three children, index 9
    // clamps to 2, which is the end.
    c.erase(std::find(c.begin(), c.end(), this));
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn this large index into the end of the list.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // For "a/b" this finds child "a", then "b" beneath it. The first match in sibling order wins,
    // and an empty path returns this transform.
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto* child : current->_children)
            if (child->_owner->Name() == name) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // a transform as its own parent.
    for (auto* t = this; t; t = t->_parent)
        if (t == &other)
            return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!_parent)
        return;
    auto& c = _parent->_children;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Transform::SetParent: a parent cannot be its own descendant");
        return;
    }
    glm::vec3 worldPos{};
    glm::quat worldRot{};
    glm::vec3 worldScale{};
    // Read before the links change, because afterwards the same calls would go through the new
    // parent.
    if (worldPositionStays) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }
    DetachFromParent();
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's
        // scale is 0 gets 0, which avoids dividing by zero.
        glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1.0f);
        _localScale = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    // Needed on both paths: the scale was written directly, and no setter ran if the local pose
    // was kept.
    PoseChanged();
    _owner->OnParentChanged();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(_localRotation));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    _localRotation = glm::quat(glm::radians(degrees));
    PoseChanged();
}

void Transform::PoseChanged() {
    ++_poseVersion;
    for (auto* child : _children)
        child->PoseChanged();
}

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled first, then rotated, then moved, as the rightmost factor applies first.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 m = LocalMatrix();
    // Ancestors multiply from the left, so a point passes through the nearest parent first and the
    // root last.
    for (auto* p = _parent; p; p = p->_parent)
        m = p->LocalMatrix() * m;
    return m;
}

glm::vec3 Transform::Position() const {
    if (!_parent)
        return _localPosition;
    return glm::vec3(_parent->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
    _localPosition = _parent ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
    PoseChanged();
}

glm::quat Transform::Rotation() const {
    glm::quat r = _localRotation;
    for (auto* p = _parent; p; p = p->_parent)
        r = p->_localRotation * r;
    return r;
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    _localRotation = _parent ? glm::inverse(_parent->Rotation()) * world : world;
    PoseChanged();
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = _localScale;
    // Multiplies axis by axis and ignores rotation, so the result is inexact under a rotated child
    // of an unevenly scaled parent.
    for (auto* p = _parent; p; p = p->_parent)
        s *= p->_localScale;
    return s;
}

glm::vec3 Transform::EulerAngles() const {
    return glm::degrees(glm::eulerAngles(Rotation()));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f)
        return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forward / len;
    glm::vec3 u = up;
    // With up nearly parallel to forward, the cross product below would be close to zero. Another
    // axis stands in: forward (0, 1, 0) with the default up uses +z.
    if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f)
        u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    glm::vec3 r = glm::normalize(glm::cross(u, f));
    glm::vec3 realUp = glm::cross(f, r);
    // The columns are the images of +x, +y and +z, which makes +z point along forward.
    glm::mat3 m(r, realUp, f);
    return glm::normalize(glm::quat_cast(m));
}

} // namespace Engine
