#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class GameObject;

// Position, rotation and scale relative to a parent; the hierarchy of a scene. Owned by its GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }
    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children.at(static_cast<size_t>(i)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Child by name, or a path of names joined by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    // worldPositionStays keeps the world pose; false keeps the local layout (what Instantiate under a parent
    // does).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        PoseChanged();
    }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = r;
        PoseChanged();
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        PoseChanged();
    }
    // Rises whenever the world pose may have changed (this local pose, an ancestor's, or the parent), so that
    // caches of world poses (colliders) need compare only this number.
    std::uint64_t PoseVersion() const { return _poseVersion; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void PoseChanged(); // this and every descendant

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _poseVersion = 0;
};

// Rotation whose forward (+z) is the direction and whose up is as close to `up` as it can be.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

} // namespace Engine
