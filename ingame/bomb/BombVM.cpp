/*
 * Slides a bomb along its rail, makes it breathe, predicts whether a flying ball meets it, and
 * plays and undoes its explosion. Init records the resting glow and scale and starts the breath;
 * SetEvent then turns sliding on and listens for the two messages that undo an explosion. The
 * breath tween and the explosion sequence write the same mesh scale and glow, so Explode and
 * FixExplode kill the one before starting the other. The hit test works from the rail's time
 * formula, not from where the bomb is drawn.
 */
#include "ingame/bomb/BombVM.h"

#include "data/service/ParameterService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/Tweens.h"
#include "ingame/messages/Messages.h"
#include "ingame/rail/RailLayout.h"
#include "ingame/sound/StageSound.h"

namespace ProjectName::InGame {

using namespace Messages;

namespace {

constexpr const char* kGlowProperty = BombVM::GlowProperty;
// What drawing adds on top of the lit colour: the glow is mirrored there so the breath is seen.
constexpr const char* kDrawnGlowProperty = "_EmissionColor";

Engine::Color ReadGlow(const Engine::WeakRef<Engine::Renderer>& mesh) {
    auto* renderer = mesh.Get();
    return renderer ? renderer->GetMaterial().GetColor(kGlowProperty)
                    : Engine::Color(0.0f); // copies the material
}

void WriteGlow(const Engine::WeakRef<Engine::Renderer>& mesh, const Engine::Color& colour) {
    if (auto* renderer = mesh.Get()) {
        renderer->GetMaterial().SetColor(kGlowProperty, colour);
        renderer->GetMaterial().SetColor(kDrawnGlowProperty, colour);
    }
}

} // namespace

void BombVM::Init(std::shared_ptr<BombModel> model) {
    Init(std::move(model), ParameterService::I().GetParam("bomb_scale"),
         ParameterService::I().GetParam("bomb_collision_scale"));
}

void BombVM::Init(std::shared_ptr<BombModel> model, float bombScale, float collisionScale) {
    VM::Init(std::move(model));
    // Read before the breath starts, because the breath overwrites this same property and the
    // resting colour could not be recovered later.
    _defaultBombEmissiveColor = ReadGlow(_bombMesh);
    _defaultSkullEmissiveColor = ReadGlow(_skullMesh);
    if (_meshRoot) {
        _meshRoot->GetTransform().SetLocalScale(glm::vec3(bombScale));
        _defaultMeshScale = _meshRoot->GetTransform().LocalScale();
    }
    // The parameter acts as a diameter: a collision scale of 0.8 gives a radius of 0.4.
    if (_bombCollider)
        _bombCollider->SetRadius(collisionScale * 0.5f);
    UpdateSegment();
    PlayBreathAnim();
}

void BombVM::PlayBreathAnim() {
    _breathTween.Kill();
    if (!_meshRoot)
        return;
    // With the default breath scale of 1.1 the factor runs from 0.9 at v = 0 to 1.0 at v = 1, so
    // the mesh shrinks below its set-up scale and returns, brightest at full size. The yoyo loop
    // has no end; it stops by Kill or with the linked object.
    _breathTween =
        Engine::Tweens::Value(0.0f, 1.0f, _breathInterval,
                              [this](float v) {
                                  if (auto* mesh = _meshRoot.Get())
                                      mesh->GetTransform().SetLocalScale(
                                          _defaultMeshScale * (1.0f - (1.0f - v) * (_breathScale - 1.0f)));
                                  SetGlow(_breathBombEmissiveColor, _breathSkullEmissiveColor, v);
                              })
            .SetEase(_breathEase)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetLink(&GetGameObject())
            .Play();
}

void BombVM::SetGlow(const Engine::Color& bomb, const Engine::Color& skull, float v) {
    // The clamp keeps an ease that overshoots from pushing the colours past their targets.
    const float t = glm::clamp(v, 0.0f, 1.0f);
    WriteGlow(_bombMesh, glm::mix(_defaultBombEmissiveColor, bomb, t));
    WriteGlow(_skullMesh, glm::mix(_defaultSkullEmissiveColor, skull, t));
}

void BombVM::SetEvent() {
    _sliding = _prop->Slides();
    auto& broker = Engine::Rx::MessageBroker::Default();
    // Both messages lead to the same undo, and FixExplode returns at once for a bomb that has not
    // exploded, so receiving both is harmless.
    broker.Receive<OnBallFix>().Subscribe([this](const OnBallFix&) { FixExplode(); }).AddTo(this);
    broker.Receive<FixAllBalls>().Subscribe([this](const FixAllBalls&) { FixExplode(); }).AddTo(this);
}

void BombVM::Update() {
    if (!_sliding)
        return;
    // Position is computed afresh from the current time, so skipped frames add no drift. ShouldHit
    // uses the same formula, so its clock must share this time base for the prediction to match
    // what is drawn.
    if (auto* root = _moveRoot.Get())
        root->GetTransform().SetLocalPosition(_prop->CalcPosition(Engine::Time::Now()));
}

BombVM::HitAnswer BombVM::ShouldHit(const glm::vec3& from, const glm::vec3& to, const glm::vec3& hitPos,
                                    float speed, float ballRadius, float travelingTime, double clock) {
    auto* collider = _bombCollider.Get();
    // Written as a negated comparison so that a NaN speed is refused along with zero and negative
    // ones, before the division below.
    if (_prop->IsExploded || !collider || !(speed > 0.0f))
        return {};
    // For example, clock 10 with 0.5 s already travelled and hitPos 3 units away at speed 6 gives
    // an arrival at 11.
    const double arrival = clock + travelingTime + glm::length(hitPos - from) / speed;
    // The collider stays at this predicted centre after the call; the next call that gets this far
    // places it again.
    collider->SetCenter(_prop->CalcPosition(arrival));
    const glm::vec3 path = to - from;
    const float distance = glm::length(path);
    // A path of almost no length has no usable direction, and dividing by it would give NaN.
    if (distance <= 1e-5f)
        return {};
    const glm::vec3 d = path / distance;
    HitAnswer answer;
    answer.Tests = 1;
    Engine::ShapeHit hit;
    if (!collider->SphereCast(Engine::Ray{from, d}, ballRadius, distance, hit))
        return answer;
    answer.Hit = true;
    // Point plus normal times radius is the ball's centre at first touch; the last term carries it
    // one radius further along the path. When the normal is exactly opposite to the path the two
    // terms cancel and the answer is the contact point itself.
    answer.Position = hit.Point + hit.Normal * ballRadius + d * ballRadius;
    answer.Normal = hit.Normal;
    return answer;
}

// The model is marked exploded before the mesh check, so a headless bomb still changes state but
// plays no effect or sound.
void BombVM::Explode() {
    _sliding = false;
    _prop->Explode();
    _breathTween.Kill();
    _explodeSequence.Kill();
    if (!_meshRoot)
        return;
    auto seq = Engine::Tweens::MakeSequence();
    // The curve shapes the swell; its time and the glow run evenly.
    seq.Append(Engine::Tweens::Value(0.0f, 1.0f, _explosionDuration, [this](float v) {
                   auto* mesh = _meshRoot.Get();
                   if (mesh && _bombScaleAnim)
                       mesh->GetTransform().SetLocalScale(_defaultMeshScale * _bombScaleAnim(v));
                   SetGlow(_explodeBombEmisiveColor, _explodeSkullEmisiveColor, v);
               }).SetEase(Engine::Ease::Linear));
    // At the default 0.2 s of a 1 s explosion the mesh vanishes with v near 0.2, so only the first
    // fifth of the swell and glow is seen.
    seq.InsertCallback(_explodeParticleDelay, [this] {
        if (auto* mesh = _meshRoot.Get())
            mesh->SetActive(false);
        if (auto* fx = _explosionEffect.Get())
            fx->Play();
        StageSound::I().Play(_explosionSoundIndex);
    });
    seq.SetEase(Engine::Ease::Linear); // the timeline runs evenly; each part carries its own ease
    seq.SetLink(&GetGameObject());
    seq.Play();
    // Kept so that FixExplode can stop it midway.
    _explodeSequence = seq;
}

void BombVM::FixExplode() {
    if (!_prop->IsExploded)
        return;
    // Must come before the mesh is shown again, or a callback still waiting in the sequence could
    // hide it once more.
    _explodeSequence.Kill();
    if (_meshRoot) {
        // Back to the set-up scale (the bomb_scale one), which the breath runs around.
        _meshRoot->GetTransform().SetLocalScale(_defaultMeshScale);
        _meshRoot->SetActive(true);
    }
    // At v = 0 the blend yields the resting colours whatever targets are passed.
    SetGlow(_defaultBombEmissiveColor, _defaultSkullEmissiveColor, 0.0f);
    _sliding = _prop->Slides();
    PlayBreathAnim();
    _prop->FixExplode();
}

void BombVM::UpdateSegment() {
    LayoutRail(*_prop, {_railRoot.Get(), _moveSegment.Get(), _movePoint0.Get(), _movePoint1.Get()},
               _boxCollider.Get());
}

} // namespace ProjectName::InGame
