#include "ingame/board/BoardTemplates.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CurvedLineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/common/ClickDetector.h"
#include "ingame/common/CountText.h"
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

// A one-shot burst, played by the view.
Engine::ParticleSystem* Effect(const char* name, Engine::Transform& parent, const Engine::Color& colour,
                               int burst, float lifetime) {
    auto* fx = Child(name, parent)->AddComponent<Engine::ParticleSystem>();
    fx->Burst = burst;
    fx->StartLifetime = lifetime;
    fx->Duration = lifetime;
    fx->StartColor = colour;
    fx->EndColor = {colour.r, colour.g, colour.b, 0.0f};
    return fx;
}

// One half of a cut rope, turning about the rope's end on its side (`side` -1 left, +1 right).
GameObject* CutHalf(const char* name, Engine::Transform& parent, const Engine::Color& colour, float length,
                    float side) {
    auto* pivot = Child(name, parent);
    pivot->GetTransform().SetLocalPosition({side * length * 0.5f, 0.0f, 0.0f});
    Shape(PrimitiveType::Box, "Piece", pivot->GetTransform(), colour, {length * 0.5f, 0.08f, 0.08f},
          {-side * length * 0.25f, 0.0f, 0.0f});
    return pivot;
}

} // namespace

PieceVM* BoardTemplates::MakeBall(Engine::Transform& parent, int colorIndex, bool withViews) {
    auto* root = Child("Ball", parent);
    auto* vm = root->AddComponent<PieceVM>();
    root->AddComponent<Engine::SphereCollider>()->SetRadius(vm->_ballScale);
    vm->_rigidbody = Engine::RefOf(root->AddComponent<Engine::Rigidbody>());
    vm->_rigidbody->SetIsKinematic(true);
    vm->_clickDetector = Engine::RefOf(root->AddComponent<ClickDetector>());
    vm->_ballRoot = Engine::RefOf(Child("Body", root->GetTransform()));
    if (withViews) {
        const auto& colour = kBallColours[static_cast<size_t>(colorIndex) % kBallColours.size()];
        auto& body = vm->_ballRoot->GetTransform();
        vm->_rotateRoot = Engine::RefOf(Child("Rotate", body));
        auto* mesh = Shape(PrimitiveType::Sphere, "Mesh", vm->_rotateRoot->GetTransform(), colour,
                           glm::vec3(vm->_ballScale * 2.0f));
        vm->_ballMesh = Engine::RefOf(mesh->GetComponent<Engine::MeshRenderer>());
        if (vm->_ballMesh) {
            // The view fades this property; drawing shows it.
            auto& material = vm->_ballMesh->GetMaterial();
            material.SetMainColorProperty(vm->_colorProperty);
            material.SetColor(vm->_colorProperty, colour);
        }
        // The stripe shows the spin, the nose the facing.
        Shape(PrimitiveType::Box, "Stripe", vm->_rotateRoot->GetTransform(), {1, 1, 1, 1},
              {0.78f, 0.1f, 0.1f});
        Shape(PrimitiveType::Box, "Nose", body, {1, 1, 1, 1}, {0.12f, 0.12f, 0.3f}, {0.0f, 0.1f, 0.3f});
        vm->_trail = Engine::RefOf(root->AddComponent<Engine::TrailRenderer>());
        vm->_trail->StartWidth = vm->_ballScale;
        vm->_trail->StartColor = colour;
        vm->_trail->EndColor = {colour.r, colour.g, colour.b, 0.0f};
        vm->_boundEffect = Engine::RefOf(Effect("BoundEffect", root->GetTransform(), {1, 1, 1, 1}, 8, 0.3f));
        vm->_hitEffect =
            Engine::RefOf(Effect("HitEffect", root->GetTransform(), {1.0f, 0.9f, 0.4f, 1.0f}, 14, 0.4f));
        vm->_destroyEffect = Engine::RefOf(Effect("DestroyEffect", root->GetTransform(), colour, 30, 0.7f));
        vm->_lockMeshRoot =
            Engine::RefOf(Shape(PrimitiveType::Box, "Lock", root->GetTransform(), {0.35f, 0.35f, 0.4f, 1.0f},
                                {0.5f, 0.5f, 0.5f}, {0.0f, 0.3f, 0.0f}));
        vm->_unlockCountText =
            Engine::RefOf(CountText::Create("Count", vm->_lockMeshRoot->GetTransform(), {1, 1, 1, 1}, 0.8f));
        vm->_unlockCountText->GetTransform().SetLocalPosition({0.0f, 0.52f, 0.0f});
        vm->_lockMeshRoot->SetActive(false);
        vm->_pointer = Engine::RefOf(Shape(PrimitiveType::Capsule, "Pointer", root->GetTransform(),
                                           {1, 1, 1, 1}, {0.2f, 0.4f, 0.2f}, {0.2f, 0.6f, -0.3f}));
        vm->_pointer->SetActive(false);
    }
    return vm;
}

RopeVM* BoardTemplates::MakeRope(Engine::Transform& parent, bool diagonal, bool withViews) {
    auto* root = Child(diagonal ? "RopeDiagonal" : "Rope", parent);
    auto* vm = root->AddComponent<RopeVM>();
    vm->_useDiagonalHitDetection = diagonal;
    vm->_boxCollider = Engine::RefOf(root->AddComponent<Engine::BoxCollider>());
    vm->_thinBoxCollider = Engine::RefOf(root->AddComponent<Engine::BoxCollider>());
    vm->_clickDetector = Engine::RefOf(root->AddComponent<ClickDetector>());
    const float length = diagonal ? std::sqrt(2.0f) : 1.0f;
    vm->_rawRopeCollider = Engine::RefOf(HitBox("RawHit", root->GetTransform(), length));
    vm->_ropeCollider = Engine::RefOf(HitBox("Hit", root->GetTransform(), length));
    vm->_hitBoxSize = {length, 0.1f, 0.0f};
    vm->_moveRoot = Engine::RefOf(Child("Move", root->GetTransform()));
    vm->_rotateRoot = Engine::RefOf(Child("Rotate", vm->_moveRoot->GetTransform()));
    if (withViews) {
        auto& turn = vm->_rotateRoot->GetTransform();
        const Engine::Color ropeColour{0.96f, 0.92f, 0.85f, 1.0f};
        vm->_rope = Engine::RefOf(Child("Rope", turn));
        auto& rope = vm->_rope->GetTransform();
        auto* end0 = Child("End0", rope);
        end0->GetTransform().SetLocalPosition({-length * 0.5f, 0.0f, 0.0f});
        vm->_ropeApex = Engine::RefOf(Child("Apex", rope));
        auto* end1 = Child("End1", rope);
        end1->GetTransform().SetLocalPosition({length * 0.5f, 0.0f, 0.0f});
        auto* line = Child("Line", rope)->AddComponent<Engine::CurvedLineRenderer>();
        line->Radius = 0.04f;
        line->GetMaterial().SetMainColor(ropeColour);
        line->SetPointObjects({end0, vm->_ropeApex.Get(), end1});
        vm->_curvedLine = Engine::RefOf(line);
        // Bent along the ball's way as it comes in, then a swing that dies away.
        vm->_preBounceAnim = [](float t) { return 0.12f * t; };
        vm->_bounceAnim = [](float t) { return 0.12f * (1.0f - t) * std::cos(3.0f * 3.14159265f * t); };
        vm->_bounceAnimDuration = 0.6f;
        vm->_cutEffect = Engine::RefOf(Effect("CutEffect", turn, ropeColour, 12, 0.4f));
        vm->_cutRopeLeft = Engine::RefOf(CutHalf("CutLeft", turn, ropeColour, length, -1.0f));
        vm->_cutRopeRight = Engine::RefOf(CutHalf("CutRight", turn, ropeColour, length, 1.0f));
        vm->_rotateGuide = Engine::RefOf(Shape(PrimitiveType::Cylinder, "TurnGuide", turn,
                                               {0.2f, 0.9f, 0.9f, 1.0f}, {0.25f, 0.02f, 0.25f}));
        vm->_cutCountGuide =
            Engine::RefOf(Shape(PrimitiveType::Box, "CutCount", turn, {0.95f, 0.3f, 0.3f, 1.0f},
                                {0.36f, 0.04f, 0.36f}, {0.0f, 0.08f, 0.0f}));
        // The plate's scale is undone so the digits keep their own size.
        vm->_cutCountText = Engine::RefOf(
            CountText::Create("Count", vm->_cutCountGuide->GetTransform(), {1, 1, 1, 1}, 0.28f));
        vm->_cutCountText->GetTransform().SetLocalScale({1.0f / 0.36f, 1.0f / 0.04f, 1.0f / 0.36f});
        vm->_cutCountText->GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
        vm->_railRoot = Engine::RefOf(Child("Rail", root->GetTransform()));
        vm->_moveSegment =
            Engine::RefOf(Shape(PrimitiveType::Box, "Segment", vm->_railRoot->GetTransform(),
                                {0.5f, 0.5f, 0.55f, 1.0f}, glm::vec3(0.08f), {0.0f, -0.05f, 0.0f}));
    }
    return vm;
}

BombVM* BoardTemplates::MakeBomb(Engine::Transform& parent, bool withViews) {
    auto* root = Child("Bomb", parent);
    auto* vm = root->AddComponent<BombVM>();
    vm->_boxCollider = Engine::RefOf(root->AddComponent<Engine::BoxCollider>());
    vm->_bombCollider = Engine::RefOf(root->AddComponent<Engine::SphereCollider>());
    vm->_bombCollider->SetEnabled(false); // tested directly, at its predicted place
    vm->_moveRoot = Engine::RefOf(Child("Move", root->GetTransform()));
    if (withViews) {
        vm->_meshRoot = Engine::RefOf(Child("Mesh", vm->_moveRoot->GetTransform()));
        auto* bomb = Shape(PrimitiveType::Sphere, "BombMesh", vm->_meshRoot->GetTransform(),
                           {0.12f, 0.12f, 0.14f, 1.0f}, glm::vec3(0.7f));
        auto* skull = Shape(PrimitiveType::Box, "Skull", vm->_meshRoot->GetTransform(),
                            {0.95f, 0.95f, 0.9f, 1.0f}, {0.25f, 0.1f, 0.25f}, {0.0f, 0.36f, 0.0f});
        vm->_bombMesh = Engine::RefOf(bomb->GetComponent<Engine::MeshRenderer>());
        vm->_skullMesh = Engine::RefOf(skull->GetComponent<Engine::MeshRenderer>());
        // A quick swell before the blast hides it.
        vm->_bombScaleAnim = [](float v) { return 1.0f + 0.6f * v; };
        vm->_explosionEffect = Engine::RefOf(
            Effect("ExplosionEffect", vm->_moveRoot->GetTransform(), {1.0f, 0.55f, 0.15f, 1.0f}, 40, 0.8f));
        vm->_railRoot = Engine::RefOf(Child("Rail", root->GetTransform()));
        vm->_moveSegment =
            Engine::RefOf(Shape(PrimitiveType::Box, "Segment", vm->_railRoot->GetTransform(),
                                {0.5f, 0.5f, 0.55f, 1.0f}, glm::vec3(0.08f), {0.0f, -0.05f, 0.0f}));
    }
    return vm;
}

Engine::ParticleSystem* BoardTemplates::MakeSolveEffect(Engine::Transform& parent) {
    auto* fx = Effect("SolveEffect", parent, {1.0f, 0.95f, 0.6f, 1.0f}, 24, 0.6f);
    fx->StartSpeed = 3.0f;
    return fx;
}

} // namespace ProjectName::InGame
