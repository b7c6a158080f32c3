#include "ingame/board/BoardTemplates.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/piece/ClickDetector.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"

namespace ProjectName::InGame {

namespace {

using Engine::GameObject;
using Engine::PrimitiveType;

const std::array<Engine::Color, 6> kBallColours{{
    {0.93f, 0.26f, 0.26f, 1.0f},
    {0.25f, 0.55f, 0.95f, 1.0f},
    {0.30f, 0.80f, 0.35f, 1.0f},
    {0.98f, 0.82f, 0.20f, 1.0f},
    {0.70f, 0.40f, 0.90f, 1.0f},
    {0.98f, 0.55f, 0.20f, 1.0f},
}};

GameObject* Child(const char* name, Engine::Transform& parent) {
    return GameObject::Create(name, &parent);
}

GameObject* Shape(PrimitiveType type, const char* name, Engine::Transform& parent,
                  const Engine::Color& colour, const glm::vec3& scale,
                  const glm::vec3& position = glm::vec3(0.0f)) {
    auto* obj = Engine::Primitives::Create(type, name, &parent, colour);
    obj->GetTransform().SetLocalScale(scale);
    obj->GetTransform().SetLocalPosition(position);
    return obj;
}

// A hit box that ray casts never see: the rope tests it directly.
Engine::BoxCollider* HitBox(const char* name, Engine::Transform& parent, float length) {
    auto* box = Child(name, parent)->AddComponent<Engine::BoxCollider>();
    box->SetSize({length, 0.1f, 0.0f});
    box->SetEnabled(false);
    return box;
}

} // namespace

PieceVM* BoardTemplates::MakeBall(Engine::Transform& parent, int colorIndex, bool withViews) {
    auto* root = Child("Ball", parent);
    auto* vm = root->AddComponent<PieceVM>();
    root->AddComponent<Engine::SphereCollider>()->SetRadius(vm->_ballScale);
    vm->_rigidbody = root->AddComponent<Engine::Rigidbody>();
    vm->_rigidbody->SetIsKinematic(true);
    vm->_clickDetector = root->AddComponent<ClickDetector>();
    vm->_ballRoot = Child("Body", root->GetTransform());
    if (withViews) {
        const auto& colour = kBallColours[static_cast<size_t>(colorIndex) % kBallColours.size()];
        auto& body = vm->_ballRoot->GetTransform();
        Shape(PrimitiveType::Sphere, "Mesh", body, colour, glm::vec3(vm->_ballScale * 2.0f));
        // The nose shows the facing.
        Shape(PrimitiveType::Box, "Nose", body, {1, 1, 1, 1}, {0.12f, 0.12f, 0.3f}, {0.0f, 0.1f, 0.3f});
        vm->_lockMeshRoot = Shape(PrimitiveType::Box, "Lock", root->GetTransform(),
                                  {0.35f, 0.35f, 0.4f, 1.0f}, {0.5f, 0.5f, 0.5f}, {0.0f, 0.3f, 0.0f});
        for (int i = 0; i < 4; ++i)
            vm->_unlockCountPips.push_back(Shape(PrimitiveType::Box, "Pip", vm->_lockMeshRoot->GetTransform(),
                                                 {1, 1, 1, 1}, {0.25f, 0.3f, 0.25f},
                                                 {-0.3f + 0.2f * static_cast<float>(i), 0.5f, 0.0f}));
        vm->_lockMeshRoot->SetActive(false);
        vm->_pointer = Shape(PrimitiveType::Capsule, "Pointer", root->GetTransform(), {1, 1, 1, 1},
                             {0.2f, 0.4f, 0.2f}, {0.2f, 0.6f, -0.3f});
        vm->_pointer->SetActive(false);
    }
    return vm;
}

RopeVM* BoardTemplates::MakeRope(Engine::Transform& parent, bool diagonal, bool withViews) {
    auto* root = Child(diagonal ? "RopeDiagonal" : "Rope", parent);
    auto* vm = root->AddComponent<RopeVM>();
    vm->_useDiagonalHitDetection = diagonal;
    vm->_boxCollider = root->AddComponent<Engine::BoxCollider>();
    vm->_thinBoxCollider = root->AddComponent<Engine::BoxCollider>();
    vm->_clickDetector = root->AddComponent<ClickDetector>();
    const float length = diagonal ? std::sqrt(2.0f) : 1.0f;
    vm->_rawRopeCollider = HitBox("RawHit", root->GetTransform(), length);
    vm->_ropeCollider = HitBox("Hit", root->GetTransform(), length);
    vm->_hitBoxSize = {length, 0.1f, 0.0f};
    vm->_moveRoot = Child("Move", root->GetTransform());
    vm->_rotateRoot = Child("Rotate", vm->_moveRoot->GetTransform());
    if (withViews) {
        auto& turn = vm->_rotateRoot->GetTransform();
        vm->_rope =
            Shape(PrimitiveType::Box, "Line", turn, {0.96f, 0.92f, 0.85f, 1.0f}, {length, 0.08f, 0.08f});
        vm->_rotateGuide = Shape(PrimitiveType::Cylinder, "TurnGuide", turn, {0.2f, 0.9f, 0.9f, 1.0f},
                                 {0.25f, 0.02f, 0.25f});
        vm->_cutCountGuide = Child("CutCount", turn);
        for (int i = 0; i < 4; ++i)
            vm->_cutCountPips.push_back(Shape(PrimitiveType::Box, "Pip", vm->_cutCountGuide->GetTransform(),
                                              {0.95f, 0.3f, 0.3f, 1.0f}, {0.1f, 0.12f, 0.14f},
                                              {-0.22f + 0.15f * static_cast<float>(i), 0.08f, 0.0f}));
        vm->_railRoot = Child("Rail", root->GetTransform());
        vm->_moveSegment = Shape(PrimitiveType::Box, "Segment", vm->_railRoot->GetTransform(),
                                 {0.5f, 0.5f, 0.55f, 1.0f}, glm::vec3(0.08f), {0.0f, -0.05f, 0.0f});
    }
    return vm;
}

BombVM* BoardTemplates::MakeBomb(Engine::Transform& parent, bool withViews) {
    auto* root = Child("Bomb", parent);
    auto* vm = root->AddComponent<BombVM>();
    vm->_boxCollider = root->AddComponent<Engine::BoxCollider>();
    vm->_bombCollider = root->AddComponent<Engine::SphereCollider>();
    vm->_bombCollider->SetEnabled(false); // tested directly, at its predicted place
    vm->_moveRoot = Child("Move", root->GetTransform());
    if (withViews) {
        vm->_meshRoot = Child("Mesh", vm->_moveRoot->GetTransform());
        Shape(PrimitiveType::Sphere, "BombMesh", vm->_meshRoot->GetTransform(), {0.12f, 0.12f, 0.14f, 1.0f},
              glm::vec3(0.7f));
        Shape(PrimitiveType::Box, "Skull", vm->_meshRoot->GetTransform(), {0.95f, 0.95f, 0.9f, 1.0f},
              {0.25f, 0.1f, 0.25f}, {0.0f, 0.36f, 0.0f});
        vm->_railRoot = Child("Rail", root->GetTransform());
        vm->_moveSegment = Shape(PrimitiveType::Box, "Segment", vm->_railRoot->GetTransform(),
                                 {0.5f, 0.5f, 0.55f, 1.0f}, glm::vec3(0.08f), {0.0f, -0.05f, 0.0f});
    }
    return vm;
}

} // namespace ProjectName::InGame
