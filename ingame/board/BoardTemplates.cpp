/*
 * Builds the object trees for a ball, a rope, a bomb and the solve burst, and hands back the view
 * model or particle system at the top. Each of the three piece makers creates a root, adds
 * colliders and pivots, and stores handles to them in the view model's fields; with views on, it
 * also hangs the drawn parts under those pivots. Small local helpers make the nodes, primitives
 * and bursts, and one rail builder serves both rope and bomb. Nothing is placed on the board or
 * initialised here: the caller sets the position and calls Init on what it gets back.
 */
#include "ingame/board/BoardTemplates.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CurvedLineRenderer.h"
#include "engine/render/FlatShapes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "ingame/board/BoardShapes.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/booster/PlayerHammerGimmickView.h"
#include "ingame/common/ClickDetector.h"
#include "ingame/common/CountText.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rail/RailLayout.h"
#include "ingame/rope/RopeVM.h"

namespace ProjectName::InGame {

namespace {

using Engine::GameObject;
using Engine::PrimitiveType;

// Looked up by zero-based colour index. The count matches BallTemplateCount and ColourMarkCount,
// so a new colour needs an entry here, a mark in BoardShapes and both constants raised.
const std::array<Engine::Color, 6> kBallColours{{
    {0.93f, 0.26f, 0.26f, 1.0f},
    {0.25f, 0.55f, 0.95f, 1.0f},
    {0.30f, 0.80f, 0.35f, 1.0f},
    {0.98f, 0.82f, 0.20f, 1.0f},
    {0.70f, 0.40f, 0.90f, 1.0f},
    {0.98f, 0.55f, 0.20f, 1.0f},
}};

// Dark enough to show on every ball colour.
const Engine::Color kMarkColour{0.1f, 0.1f, 0.14f, 1.0f};
const Engine::Color kLockColour{0.62f, 0.66f, 0.74f, 1.0f};
// Dark behind the white count, so the digits stand out; the lighter lock colour shows as a rim
// around it.
const Engine::Color kLockBadgeColour{0.14f, 0.15f, 0.2f, 1.0f};
const Engine::Color kRopeColour{0.78f, 0.66f, 0.46f, 1.0f};
const Engine::Color kPostColour{0.32f, 0.22f, 0.14f, 1.0f};
const Engine::Color kTurnColour{0.15f, 0.78f, 0.78f, 1.0f};
const Engine::Color kPlateColour{0.78f, 0.16f, 0.16f, 1.0f};
const Engine::Color kBombColour{0.1f, 0.1f, 0.12f, 1.0f};
const Engine::Color kRailColour{0.5f, 0.55f, 0.65f, 1.0f};
const Engine::Color kRailEndColour{0.3f, 0.33f, 0.4f, 1.0f};

// The lock's badge sits on the ball's top-right, off its arrow and mark, upright whatever the ball faces.
const glm::vec2 kLockBadge{0.33f, 0.33f};
// With its centre at 0.33, the badge covers 0.12 to 0.54 along both x and z, clear of the ball's
// centre.
constexpr float kLockBadgeSize = 0.42f;
// Has to fit inside the dark face, which is 0.42 - 0.06 = 0.36 high.
constexpr float kLockDigitHeight = 0.3f;
// Shared by the drawn line, the cut halves, the posts and the plate's height, so a change here
// keeps them in step.
constexpr float kRopeRadius = 0.075f;
constexpr float kPlateRadius = 0.25f;
constexpr float kPlateDigitHeight = 0.3f;
// The bomb's diameter; the fuse, spark and skull are all sized and placed as fractions of it.
constexpr float kBombSize = 0.7f;
const Engine::Color kHammerHandleColour{0.55f, 0.36f, 0.2f, 1.0f};
const Engine::Color kHammerHeadColour{0.62f, 0.66f, 0.72f, 1.0f};
// Below every piece, above the board's plate.
constexpr float kRailHeight = -0.36f;

GameObject* Child(const char* name, Engine::Transform& parent) {
    return GameObject::Create(name, &parent);
}

// Scale and position are both in the parent's space. The primitives are one unit across, so the
// scale is the final size: a ball passes twice its radius.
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
    // A flat strip along local x, with no depth along z. MakeRope writes the same numbers into
    // _hitBoxSize, so change both together.
    box->SetSize({length, 0.1f, 0.0f});
    box->SetEnabled(false);
    return box;
}

// A one-shot burst, played by the view.
Engine::ParticleSystem* Effect(const char* name, Engine::Transform& parent, const Engine::Color& colour,
                               int burst, float lifetime) {
    // Duration equals the particle lifetime, so a burst fired at the start has faded by the time
    // the run ends. PlaySolveEffect relies on that when it frees the effect after Duration.
    auto* fx = Child(name, parent)->AddComponent<Engine::ParticleSystem>();
    fx->Burst = burst;
    fx->StartLifetime = lifetime;
    fx->Duration = lifetime;
    fx->StartColor = colour;
    // Same colour with zero alpha, so the particles fade out instead of darkening towards black.
    fx->EndColor = {colour.r, colour.g, colour.b, 0.0f};
    return fx;
}

// One half of a cut rope, turning about the rope's end on its side (`side` -1 left, +1 right).
GameObject* CutHalf(const char* name, Engine::Transform& parent, const Engine::Color& colour, float length,
                    float side) {
    // The pivot sits at the rope's end and the box is shifted back towards the middle by a quarter
    // of the length. For a rope of length 1 and side -1, the pivot is at x = -0.5 and the box
    // centre at -0.5 + 0.25 = -0.25, so the box covers -0.5 to 0. The two halves therefore meet in
    // the middle and look like the whole rope until their pivots turn.
    auto* pivot = Child(name, parent);
    pivot->GetTransform().SetLocalPosition({side * length * 0.5f, 0.0f, 0.0f});
    Shape(PrimitiveType::Box, "Piece", pivot->GetTransform(), colour,
          {length * 0.5f, kRopeRadius * 2.0f, kRopeRadius * 2.0f}, {-side * length * 0.25f, 0.0f, 0.0f});
    return pivot;
}

// A ring round the ball and a padlock badge for its count; the ball's colour and arrow stay in sight.
GameObject* MakeLock(Engine::Transform& parent, float radius) {
    // The flat parts are stacked by height: shackle at radius + 0.05, rim at 0.06, face at 0.07,
    // and the count added by MakeBall at 0.1. Keep that order, as seen from above the higher part
    // covers the lower one.
    auto* lock = Child("Lock", parent);
    auto& t = lock->GetTransform();
    // Starts 0.015 outside the ball's radius, so the sphere does not cover it even though it lies
    // at the height of the ball's centre.
    BoardShapes::Part("Ring", t, Engine::FlatShapes::Arc(radius + 0.015f, radius + 0.075f, 0.0f, 360.0f, 20),
                      kLockColour, 0.0f);
    const float half = kLockBadgeSize * 0.5f;
    auto* shackle =
        BoardShapes::Part("Shackle", t, Engine::FlatShapes::Arc(half * 0.45f, half * 0.75f, 0.0f, 180.0f, 8),
                          kLockColour, radius + 0.05f);
    // The arc's centre is at z = 0.33 + 0.189 = 0.519, just inside the badge's far edge at 0.54,
    // so the rim above hides the shackle's feet. SetLocalPosition replaces all three coordinates,
    // which is why the height is given again here and for the two parts below.
    shackle->GetTransform().SetLocalPosition({kLockBadge.x, radius + 0.05f, kLockBadge.y + half * 0.9f});
    auto* rim = BoardShapes::Part("BadgeRim", t, Engine::FlatShapes::Rect(kLockBadgeSize, kLockBadgeSize),
                                  kLockColour, radius + 0.06f);
    rim->GetTransform().SetLocalPosition({kLockBadge.x, radius + 0.06f, kLockBadge.y});
    // Smaller than the rim by 0.06, which leaves a border 0.03 wide on each side.
    auto* badge = BoardShapes::Part("Badge", t,
                                    Engine::FlatShapes::Rect(kLockBadgeSize - 0.06f, kLockBadgeSize - 0.06f),
                                    kLockBadgeColour, radius + 0.07f);
    badge->GetTransform().SetLocalPosition({kLockBadge.x, radius + 0.07f, kLockBadge.y});
    return lock;
}

// The hammer that strikes a ball: it swings about a pivot beyond the ball's top edge, its head landing over
// the ball at the end of the swing. Hidden until used.
PlayerHammerGimmickView* MakeHammer(Engine::Transform& parent, float radius) {
    // The handle is a little longer than the pivot's distance from the ball. The pivot stands at z
    // = 0.9 * 2.2r = 1.98r, so with the handle lying flat towards the ball the head's centre is at
    // 1.98r - 2.2r = -0.22r, close above the ball's middle.
    const float length = radius * 2.2f;
    auto* root = Child("Hammer", parent);
    root->GetTransform().SetLocalPosition({0.0f, radius * 0.6f, length * 0.9f});
    auto* view = root->AddComponent<PlayerHammerGimmickView>();
    auto* swing = Child("Swing", root->GetTransform());
    swing->GetTransform().SetLocalEulerAngles({-30.0f, 0.0f, 0.0f});
    // Both boxes are offset along the swing's local y, so the handle's foot is at the origin and
    // turning Swing turns the hammer about that foot.
    Shape(PrimitiveType::Box, "Handle", swing->GetTransform(), kHammerHandleColour,
          {radius * 0.22f, length, radius * 0.22f}, {0.0f, length * 0.5f, 0.0f});
    Shape(PrimitiveType::Box, "Head", swing->GetTransform(), kHammerHeadColour,
          {radius * 1.3f, radius * 0.7f, radius * 0.7f}, {0.0f, length, 0.0f});
    // The view gets the Swing node, not the root, so animating it leaves the pivot's place beside
    // the ball unchanged.
    view->_hammerObject = Engine::RefOf(swing);
    root->SetActive(false);
    return view;
}

// The track a rope or bomb slides on: a bar between two round stops, laid out by the view.
template <typename View> void MakeRail(Engine::Transform& parent, View& vm) {
    // A template because rope and bomb view models are filled through fields of the same names,
    // with no shared base needed. Callers pass the object's root, not its Move node, so the track
    // stays still while the piece slides along it.
    vm._railRoot = Engine::RefOf(Child("Rail", parent));
    auto& rail = vm._railRoot->GetTransform();
    // A one by one rectangle, so the scale given to it equals its drawn length and width.
    vm._moveSegment = Engine::RefOf(
        BoardShapes::Part("Segment", rail, Engine::FlatShapes::Rect(1.0f, 1.0f), kRailColour, kRailHeight));
    // The stops lie 0.01 above the bar, so where they overlap the stops are drawn on top without
    // flicker.
    vm._movePoint0 = Engine::RefOf(BoardShapes::Part(
        "Stop0", rail, Engine::FlatShapes::Disc(RailWidth * 1.1f, 12), kRailEndColour, kRailHeight + 0.01f));
    vm._movePoint1 = Engine::RefOf(BoardShapes::Part(
        "Stop1", rail, Engine::FlatShapes::Disc(RailWidth * 1.1f, 12), kRailEndColour, kRailHeight + 0.01f));
}
} // namespace

// The root holds the collider, rigidbody, trail, effects, lock, pointer and hammer, while Body
// holds what turns with the ball's facing. Without views just the collider, rigidbody, click
// detector and Body are made, and the handles to drawn parts are not assigned, so code that uses
// them must allow for empty ones.
PieceVM* BoardTemplates::MakeBall(Engine::Transform& parent, int colorIndex, bool withViews) {
    auto* root = Child("Ball", parent);
    auto* vm = root->AddComponent<PieceVM>();
    // _ballScale is used as a radius here and for the drawn sphere below, so what is hit and what
    // is seen have the same size.
    root->AddComponent<Engine::SphereCollider>()->SetRadius(vm->_ballScale);
    vm->_rigidbody = Engine::RefOf(root->AddComponent<Engine::Rigidbody>());
    // Kinematic, so forces and contacts do not push the ball; code sets its position.
    vm->_rigidbody->SetIsKinematic(true);
    vm->_clickDetector = Engine::RefOf(root->AddComponent<ClickDetector>());
    vm->_ballRoot = Engine::RefOf(Child("Body", root->GetTransform()));
    if (withViews) {
        // The cast to unsigned comes before the remainder, so the subscript stays within the table
        // for whatever index is passed: 6 wraps to entry 0, and -1 becomes a huge number that
        // lands on entry 3.
        const auto& colour = kBallColours[static_cast<size_t>(colorIndex) % kBallColours.size()];
        const float r = vm->_ballScale;
        auto& body = vm->_ballRoot->GetTransform();
        // A second pivot inside Body, so the mesh and its mark can spin while the arrow, attached
        // to Body itself, keeps pointing along the facing.
        vm->_rotateRoot = Engine::RefOf(Child("Rotate", body));
        auto& spin = vm->_rotateRoot->GetTransform();
        auto* mesh = Shape(PrimitiveType::Sphere, "Mesh", spin, colour, glm::vec3(r * 2.0f));
        vm->_ballMesh = Engine::RefOf(mesh->GetComponent<Engine::MeshRenderer>());
        if (vm->_ballMesh) {
            // The view fades this property; drawing shows it.
            auto& material = vm->_ballMesh->GetMaterial();
            material.SetMainColorProperty(vm->_colorProperty);
            material.SetColor(vm->_colorProperty, colour);
        }
        // The colour's own mark sits behind the arrow and rolls with the spin; the arrow stays on the
        // facing.
        auto* mark = BoardShapes::Part("ColourMark", spin, BoardShapes::ColourMark(colorIndex, r * 0.62f),
                                       kMarkColour, r + 0.015f);
        // The mark is 0.62r across and centred at z = -0.5r, so it covers about -0.81r to -0.19r,
        // the rear half of the ball. It lies 0.005 below the arrow.
        mark->GetTransform().SetLocalPosition({0.0f, r + 0.015f, -r * 0.5f});
        BoardShapes::Part("Arrow", body, BoardShapes::BallArrow(r), Engine::Colors::White, r + 0.02f);
        vm->_trail = Engine::RefOf(root->AddComponent<Engine::TrailRenderer>());
        vm->_trail->StartWidth = r;
        vm->_trail->StartColor = colour;
        vm->_trail->EndColor = {colour.r, colour.g, colour.b, 0.0f};
        // The bursts hang from the root, not Body, so turning or hiding Body does not affect them.
        vm->_boundEffect = Engine::RefOf(Effect("BoundEffect", root->GetTransform(), {1, 1, 1, 1}, 8, 0.3f));
        vm->_hitEffect =
            Engine::RefOf(Effect("HitEffect", root->GetTransform(), {1.0f, 0.9f, 0.4f, 1.0f}, 14, 0.4f));
        vm->_destroyEffect = Engine::RefOf(Effect("DestroyEffect", root->GetTransform(), colour, 30, 0.7f));
        // Also under the root, which keeps the badge upright when Body turns.
        vm->_lockMeshRoot = Engine::RefOf(MakeLock(root->GetTransform(), r));
        vm->_unlockCountText = Engine::RefOf(
            CountText::Create("Count", vm->_lockMeshRoot->GetTransform(), {1, 1, 1, 1}, kLockDigitHeight));
        vm->_unlockCountText->GetTransform().SetLocalPosition({kLockBadge.x, r + 0.1f, kLockBadge.y});
        // Switched off once its parts are in place; the count is a child of the lock, so both
        // appear and vanish together.
        vm->_lockMeshRoot->SetActive(false);
        vm->_pointer = Engine::RefOf(Shape(PrimitiveType::Capsule, "Pointer", root->GetTransform(),
                                           {1, 1, 1, 1}, {0.2f, 0.4f, 0.2f}, {0.2f, 0.6f, -0.3f}));
        vm->_pointer->SetActive(false);
        vm->_hammerView = Engine::RefOf(MakeHammer(root->GetTransform(), r));
    }
    return vm;
}

// Nodes are nested root, Move, Rotate. Move can slide along the rail and Rotate can turn the rope
// without either changing the root's place on the board. The ray boxes and hit boxes belong to the
// root's side of the tree, so they do not follow Move or Rotate by themselves.
RopeVM* BoardTemplates::MakeRope(Engine::Transform& parent, bool diagonal, bool withViews) {
    auto* root = Child(diagonal ? "RopeDiagonal" : "Rope", parent);
    auto* vm = root->AddComponent<RopeVM>();
    vm->_useDiagonalHitDetection = diagonal;
    vm->_boxCollider = Engine::RefOf(root->AddComponent<Engine::BoxCollider>());
    vm->_thinBoxCollider = Engine::RefOf(root->AddComponent<Engine::BoxCollider>());
    vm->_clickDetector = Engine::RefOf(root->AddComponent<ClickDetector>());
    // A straight rope spans one cell side; a diagonal one spans the cell from corner to corner, √2
    // or about 1.414.
    const float length = diagonal ? std::sqrt(2.0f) : 1.0f;
    vm->_rawRopeCollider = Engine::RefOf(HitBox("RawHit", root->GetTransform(), length));
    vm->_ropeCollider = Engine::RefOf(HitBox("Hit", root->GetTransform(), length));
    vm->_hitBoxSize = {length, 0.1f, 0.0f};
    vm->_moveRoot = Engine::RefOf(Child("Move", root->GetTransform()));
    vm->_rotateRoot = Engine::RefOf(Child("Rotate", vm->_moveRoot->GetTransform()));
    if (withViews) {
        auto& turn = vm->_rotateRoot->GetTransform();
        vm->_rope = Engine::RefOf(Child("Rope", turn));
        auto& rope = vm->_rope->GetTransform();
        auto* end0 = Child("End0", rope);
        end0->GetTransform().SetLocalPosition({-length * 0.5f, 0.0f, 0.0f});
        vm->_ropeApex = Engine::RefOf(Child("Apex", rope));
        auto* end1 = Child("End1", rope);
        end1->GetTransform().SetLocalPosition({length * 0.5f, 0.0f, 0.0f});
        auto* line = Child("Line", rope)->AddComponent<Engine::CurvedLineRenderer>();
        // Thick enough to read on the smallest phone; few sides, as it is seen from above.
        line->Radius = kRopeRadius;
        line->Sides = 6;
        line->Subdivisions = 6;
        line->GetMaterial().SetMainColor(kRopeColour);
        // The order sets the curve: one end, the apex, the other end. Moving Apex bends the rope
        // while both ends stay tied to their posts.
        line->SetPointObjects({end0, vm->_ropeApex.Get(), end1});
        vm->_curvedLine = Engine::RefOf(line);
        // The posts the rope is tied to; a turnable rope's posts share its turn arrows' colour.
        for (auto* end : {end0, end1})
            BoardShapes::Part("Post", end->GetTransform(), Engine::FlatShapes::Disc(kRopeRadius * 1.7f, 10),
                              kPostColour, kRopeRadius + 0.01f);
        // Bent along the ball's way as it comes in, then a swing that dies away: wide enough to be seen.
        vm->_preBounceAnim = [](float t) { return 0.2f * t; };
        // Starts at 0.22, close to where the bend above finishes at 0.2, and makes one and a half
        // swings: about -0.147 at t = 1/3, 0.073 at t = 2/3 and 0 at t = 1, so the rope comes to
        // rest straight.
        vm->_bounceAnim = [](float t) { return 0.22f * (1.0f - t) * std::cos(3.0f * 3.14159265f * t); };
        vm->_bounceAnimDuration = 0.6f;
        vm->_cutEffect = Engine::RefOf(Effect("CutEffect", turn, kRopeColour, 12, 0.4f));
        vm->_cutRopeLeft = Engine::RefOf(CutHalf("CutLeft", turn, kRopeColour, length, -1.0f));
        vm->_cutRopeRight = Engine::RefOf(CutHalf("CutRight", turn, kRopeColour, length, 1.0f));
        // Set below the rope's centre line, so the rope is drawn across the arrows.
        vm->_rotateGuide = Engine::RefOf(
            BoardShapes::Part("TurnGuide", turn, BoardShapes::TurnArrows(0.3f, 0.07f), kTurnColour, -0.06f));
        // The plate rides the rail but never turns with the rope, so its number stays upright on screen.
        auto& slide = vm->_moveRoot->GetTransform();
        auto* plate = Child("CutCount", slide);
        // At 0.115 the plate clears the rope's top at 0.075 and the posts at 0.085. Its rim, face
        // and count then rise by 0.01 each so that they layer cleanly.
        plate->GetTransform().SetLocalPosition({0.0f, kRopeRadius + 0.04f, 0.0f});
        BoardShapes::Part("Rim", plate->GetTransform(), Engine::FlatShapes::Disc(kPlateRadius, 16),
                          Engine::Colors::White, 0.0f);
        BoardShapes::Part("Face", plate->GetTransform(), Engine::FlatShapes::Disc(kPlateRadius - 0.035f, 16),
                          kPlateColour, 0.01f);
        vm->_cutCountGuide = Engine::RefOf(plate);
        vm->_cutCountText =
            Engine::RefOf(CountText::Create("Count", plate->GetTransform(), {1, 1, 1, 1}, kPlateDigitHeight));
        vm->_cutCountText->GetTransform().SetLocalPosition({0.0f, 0.02f, 0.0f});
        MakeRail(root->GetTransform(), *vm);
    }
    return vm;
}

// Drawn parts go under Mesh, inside Move, so the whole bomb slides together and can be scaled or
// hidden as one. Without views Mesh is not created and _meshRoot is left unassigned.
BombVM* BoardTemplates::MakeBomb(Engine::Transform& parent, bool withViews) {
    auto* root = Child("Bomb", parent);
    auto* vm = root->AddComponent<BombVM>();
    vm->_boxCollider = Engine::RefOf(root->AddComponent<Engine::BoxCollider>());
    vm->_bombCollider = Engine::RefOf(root->AddComponent<Engine::SphereCollider>());
    vm->_bombCollider->SetEnabled(false); // tested directly, at its predicted place
    vm->_moveRoot = Engine::RefOf(Child("Move", root->GetTransform()));
    if (withViews) {
        vm->_meshRoot = Engine::RefOf(Child("Mesh", vm->_moveRoot->GetTransform()));
        auto& mesh = vm->_meshRoot->GetTransform();
        auto* bomb = Shape(PrimitiveType::Sphere, "BombMesh", mesh, kBombColour, glm::vec3(kBombSize));
        // Height of the sphere's crown above its centre, 0.35; the parts on top are placed from
        // it.
        const float top = kBombSize * 0.5f;
        // A fuse out of the top-right with its spark, then the skull on the crown.
        auto* fuse = Shape(PrimitiveType::Box, "Fuse", mesh, {0.55f, 0.42f, 0.3f, 1.0f},
                           {0.07f, 0.05f, kBombSize * 0.42f}, {top * 0.62f, top * 0.75f, top * 0.62f});
        // Turns the fuse's long side onto the diagonal between +x and +z. Its centre is at 0.217
        // on both axes and its half length of 0.147 adds about 0.104, so the tip reaches 0.321,
        // under the spark centred at 0.343.
        fuse->GetTransform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
        auto* spark = BoardShapes::Part("Spark", mesh, BoardShapes::Spark(kBombSize * 0.36f),
                                        {1.0f, 0.75f, 0.2f, 1.0f}, top + 0.04f);
        spark->GetTransform().SetLocalPosition({top * 0.98f, top + 0.04f, top * 0.98f});
        auto* skull = BoardShapes::Part("Skull", mesh, BoardShapes::SkullHead(kBombSize * 0.5f),
                                        {0.92f, 0.92f, 0.86f, 1.0f}, top + 0.02f);
        // A child of the skull, built with the same size, so eyes and nose stay lined up with the
        // head and 0.01 above it.
        BoardShapes::Part("SkullHoles", skull->GetTransform(), BoardShapes::SkullHoles(kBombSize * 0.5f),
                          kBombColour, 0.01f);
        vm->_bombMesh = Engine::RefOf(bomb->GetComponent<Engine::MeshRenderer>());
        vm->_skullMesh = Engine::RefOf(skull->GetComponent<Engine::MeshRenderer>());
        // Both glows start dark; the breath warms the body red and lights the skull.
        for (auto* renderer : {vm->_bombMesh.Get(), vm->_skullMesh.Get()})
            renderer->GetMaterial().SetColor(BombVM::GlowProperty, {0.0f, 0.0f, 0.0f, 1.0f});
        vm->_breathBombEmissiveColor = {0.5f, 0.08f, 0.04f, 1.0f};
        vm->_breathSkullEmissiveColor = {0.25f, 0.1f, 0.05f, 1.0f};
        // A quick swell before the blast hides it.
        vm->_bombScaleAnim = [](float v) { return 1.0f + 0.6f * v; };
        // Attached to Move and not to Mesh, so the burst follows the bomb along its rail but still
        // shows when the mesh is hidden.
        vm->_explosionEffect = Engine::RefOf(
            Effect("ExplosionEffect", vm->_moveRoot->GetTransform(), {1.0f, 0.55f, 0.15f, 1.0f}, 40, 0.8f));
        MakeRail(root->GetTransform(), *vm);
    }
    return vm;
}

// The caller must place, turn, play and free this effect; PlaySolveEffect does all four.
Engine::ParticleSystem* BoardTemplates::MakeSolveEffect(Engine::Transform& parent) {
    auto* fx = Effect("SolveEffect", parent, {1.0f, 0.95f, 0.6f, 1.0f}, 24, 0.6f);
    fx->StartSpeed = 3.0f;
    return fx;
}

} // namespace ProjectName::InGame
