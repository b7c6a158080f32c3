/*
 * Draws a rope from its model and answers whether a ball's flight meets it. Init prepares the
 * parts, Bind makes the drawing follow the model, and SetEvent feeds taps and board messages into
 * it. A bounce runs from OnHitReserved, which lowers the raw count, through OnPreBound, which
 * starts the swing and a timer, to OnBound; the shown count drops once, at whichever of the timer
 * and the contact comes first. When that count reaches 0, OnCut swaps the rope for two falling
 * halves, and FixCutRope undoes this.
 */
#include "ingame/rope/RopeVM.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/CurvedLineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ingame/common/ClickDetector.h"
#include "ingame/common/CountText.h"
#include "ingame/messages/Messages.h"
#include "ingame/rail/RailLayout.h"
#include "ingame/sound/StageSound.h"

namespace ProjectName::InGame {

using namespace Messages;

void RopeVM::Init(std::shared_ptr<RopeModel> model) {
    const bool canRotate = model->CanRotate;
    if (_clickDetector)
        _clickDetector->SetEnabled(canRotate);
    if (_rotateGuide)
        _rotateGuide->SetActive(canRotate);
    if (_rotateRoot)
        _rotateRoot->GetTransform().SetLocalRotation(model->Rotation);
    if (_curvedLine) {
        _curvedLine->CreateMesh();
        _curvedLine->Redraw();
    }
    // The set-up turns are saved before a cut can change them, as FixCutRope puts them back.
    if (_cutRopeLeft) {
        _cutLeftRotation = _cutRopeLeft->GetTransform().LocalRotation();
        _cutRopeLeft->SetActive(false);
    }
    if (_cutRopeRight) {
        _cutRightRotation = _cutRopeRight->GetTransform().LocalRotation();
        _cutRopeRight->SetActive(false);
    }
    // The model is moved away here, so canRotate was copied first and the code below reads _prop.
    VM::Init(std::move(model));
    UpdateSegment();
    if (_cutCountGuide)
        _cutCountGuide->SetActive(_prop->CutCount.Value() > 0);
}

void RopeVM::Bind() {
    _prop->OnRotate
        .Subscribe([this] {
            if (!_rotateRoot)
                return;
            // A second tap during a turn replaces the running tween, which then heads for the
            // newest model rotation. The model has already turned by now; only the drawing takes
            // time to follow.
            _rotateTween.Kill();
            _rotateTween = Engine::Tweens::LocalRotate(_rotateRoot->GetTransform(),
                                                       glm::degrees(glm::eulerAngles(_prop->Rotation)),
                                                       _rotationDuration)
                               .SetEase(_rotationEase)
                               .SetLink(&GetGameObject());
        })
        .AddTo(this);
    _prop->IsCut
        .Subscribe([this](bool cut) {
            if (cut)
                OnCut();
        })
        .AddTo(this);
    _prop->CutCount
        .Subscribe([this](int count) {
            // This only ever hides the plate; showing it is left to Init and ShowWhole.
            if (_cutCountGuide && count <= 0)
                _cutCountGuide->SetActive(false);
            if (_cutCountText)
                _cutCountText->SetNumber(count);
        })
        .AddTo(this);
}

void RopeVM::SetEvent() {
    auto& broker = Engine::Rx::MessageBroker::Default();
    if (_clickDetector)
        _clickDetector->OnClick.Subscribe([this] { _prop->Rotate(); }).AddTo(this);
    // A tutorial step enables one ball only: ropes wait for the message that frees every ball.
    broker.Receive<EnableInput>()
        .Subscribe([this](const EnableInput& msg) {
            if (msg.IsForAllPieces())
                _prop->SetInputEnabled(true);
        })
        .AddTo(this);
    broker.Receive<DisableInput>()
        .Subscribe([this](const DisableInput&) { _prop->SetInputEnabled(false); })
        .AddTo(this);
    // The raw count at this moment becomes the value a later FixCutCount restores.
    broker.Receive<OnPieceMoved>()
        .Subscribe([this](const OnPieceMoved&) { _prop->UpdateDefaultRawCutCount(); })
        .AddTo(this);
    // Both messages may arrive for one failure: the first restore clears IsCut, so the second
    // finds nothing to do.
    broker.Receive<OnBallFix>().Subscribe([this](const OnBallFix&) { FixCutRope(); }).AddTo(this);
    broker.Receive<FixAllBalls>().Subscribe([this](const FixAllBalls&) { FixCutRope(); }).AddTo(this);
}

void RopeVM::Update() {
    if (!_prop || !_prop->Slides())
        return;
    auto* root = _moveRoot.Get();
    if (!root)
        return;
    root->GetTransform().SetPosition(GetTransform().TransformPoint(_prop->CalcPosition(Engine::Time::Now())));
}

glm::quat RopeVM::HitRotation(const glm::vec3& from, const glm::vec3& to) const {
    if (!_useDiagonalHitDetection)
        return _prop->Rotation;
    // The vector points back at the ball, so the box's forward axis faces it and its long x side
    // lies across the path. A ball flying towards +x gives atan2(-1, 0), a turn of -90 degrees,
    // and forward becomes -x.
    glm::vec3 back = from - to;
    back.y = 0.0f;
    if (glm::length(back) <= 1e-5f)
        return _prop->Rotation;
    // Only the turn about the vertical axis: the collider stands across the ball's path.
    return glm::quat(glm::vec3(0.0f, std::atan2(back.x, back.z), 0.0f));
}

RopeVM::HitAnswer RopeVM::ShouldHit(const glm::vec3& from, const glm::vec3& to, const glm::vec3& /*hitPos*/,
                                    float speed, float ballRadius, float travelingTime, double clock) {
    // Raw within this call only: the two colliders are read many times per test.
    auto* rawCollider = _rawRopeCollider.Get();
    auto* ropeCollider = _ropeCollider.Get();
    // A raw count of 0 means planned bounces have used up the rope, even if it is still drawn
    // whole. A count of -1 passes.
    if (_prop->RawCutCount == 0 || !ropeCollider || !rawCollider)
        return {};
    const glm::vec3 path = to - from;
    const float distance = glm::length(path);
    // Guards the divisions by distance and speed below; the negated test also turns away a NaN
    // speed.
    if (distance <= 1e-5f || !(speed > 0.0f))
        return {};
    const Engine::Ray ray{from, path / distance};
    const glm::quat facing = HitRotation(from, to);

    // First: does the path cross the rope's cell pose at all?
    // The raw box spans the rope's whole rail range (a still rope: the rope itself), so the first test
    // finds where the path crosses the rail and the second whether the rope is there in time.
    const float railLength = _prop->Slides() ? static_cast<float>(_prop->MoveLength) : 0.0f;
    const glm::vec3 axis = _prop->RailAxis();
    auto& raw = rawCollider->GetTransform();
    raw.SetLocalPosition(axis * railLength * 0.5f);
    raw.SetLocalRotation(facing);
    // The rail axis is brought into the box's own frame before stretching, as the size is local.
    // With no turn, a 3-cell rail along x makes the default box 1 + 3 = 4 long; along z it makes
    // it 3 deep.
    rawCollider->SetSize(_hitBoxSize + glm::abs(glm::inverse(facing) * axis) * railLength);
    HitAnswer answer;
    answer.Tests = 1;
    Engine::ShapeHit first;
    if (!rawCollider->SphereCast(ray, ballRadius, distance, first))
        return answer;

    // Then: is the rope there when the ball arrives?
    const double arrival = clock + travelingTime + glm::length(first.Point - from) / speed;
    auto& hit = ropeCollider->GetTransform();
    // The collider goes to the predicted place, not to where the rope is drawn now. A still rope
    // gets a zero offset, so both tests use the same pose.
    hit.SetLocalPosition(_prop->CalcPosition(arrival));
    hit.SetLocalRotation(facing);
    ropeCollider->SetSize(_hitBoxSize);
    answer.Tests = 2;
    Engine::ShapeHit second;
    if (!ropeCollider->SphereCast(ray, ballRadius, distance, second))
        return answer;
    answer.Hit = true;
    answer.Point = second.Point;
    return answer;
}

void RopeVM::OnPreBound(const glm::vec3& direction, float duration) {
    // A bounce still waiting for its timer is counted first. Otherwise the new timer would replace
    // the old one and two quick bounces would lower the count by one.
    FinishPendingBounce();
    _cutDecrementPending = true;
    // The counter's timing stays on its own timer; the swing is drawing only.
    _bounceTween = Engine::Tweens::DelayedCall(duration, [this] { FinishPendingBounce(); });
    _bounceTween.SetLink(&GetGameObject());
    // The swing side follows the rope's own normal, which turns with the rope.
    Swing(_preBounceAnim, glm::dot(direction, _prop->Normal()) > 0.0f, duration);
}

void RopeVM::OnBound(const glm::vec3& direction) {
    // The count drops before the new swing moves the apex, because a cut reads the apex offset to
    // choose the side the halves fall to.
    FinishPendingBounce();
    Swing(_bounceAnim, glm::dot(direction, _prop->Normal()) > 0.0f, _bounceAnimDuration);
}

void RopeVM::Swing(const std::function<float(float)>& curve, bool front, float duration) {
    _swingTween.Kill();
    if (!_ropeApex || !curve)
        return;
    const float sign = front ? 1.0f : -1.0f;
    // The first value is set at once, so the rope does not wait for the tween's first step. A
    // curve value of 0.3 at scale 1 gives 0.3 for a front swing and -0.3 for a back one.
    SetApex(sign * curve(0.0f) * _bounceAnimScale);
    // The curve gives the shape; its time runs evenly.
    _swingTween =
        Engine::Tweens::Value(0.0f, 1.0f, duration,
                              [this, curve, sign](float t) { SetApex(sign * curve(t) * _bounceAnimScale); })
            .SetEase(Engine::Ease::Linear)
            .SetLink(&GetGameObject());
}

void RopeVM::SetApex(float offset) {
    auto* apex = _ropeApex.Get();
    if (!apex)
        return;
    apex->GetTransform().SetLocalPosition({0.0f, 0.0f, offset});
    if (auto* line = _curvedLine.Get())
        line->Redraw();
}

void RopeVM::FinishPendingBounce() {
    _bounceTween.Kill();
    // The flag lets the timer and the contact both call this while the count drops only once per
    // bounce.
    if (_cutDecrementPending) {
        _cutDecrementPending = false;
        _prop->DecrementCutCount();
    }
}

void RopeVM::OnCut() {
    ShowWhole(false);
    if (_cutEffect)
        _cutEffect->Play();
    StageSound::I().Play(_cutSoundIndex);
    if (!_cutRopeLeft || !_cutRopeRight)
        return;
    // The halves fall to the side the middle point was pushed to.
    auto& centre = _rotateRoot ? _rotateRoot->GetTransform() : GetTransform();
    glm::vec3 a = _ropeApex ? _ropeApex->GetTransform().Position() - centre.Position() : glm::vec3(0.0f);
    // Normalizing a zero vector would give NaN. An apex at rest stays zero instead, and its dot
    // product of 0 counts as the back side.
    a = glm::length(a) < 1e-5f ? glm::vec3(0.0f) : glm::normalize(a);
    const bool front = glm::dot(a, centre.Forward()) > 0.0f;
    // The back side starts the halves a quarter turn away, +90 for the left and -90 for the right,
    // and reverses their spin. With _cutRotation at 810, each half makes two and a quarter turns.
    const float b = front ? 0.0f : 90.0f;
    auto& left = _cutRopeLeft->GetTransform();
    auto& right = _cutRopeRight->GetTransform();
    const glm::vec3 l = left.LocalEulerAngles();
    const glm::vec3 r = right.LocalEulerAngles();
    left.SetLocalEulerAngles({0.0f, 0.0f, l.z + b});
    right.SetLocalEulerAngles({0.0f, 0.0f, r.z - b});
    _cutRopeLeft->SetActive(true);
    _cutRopeRight->SetActive(true);
    const float turn = front ? -_cutRotation : _cutRotation;
    _cutSequence.Kill();
    auto seq = Engine::Tweens::MakeSequence();
    seq.Append(
        Engine::Tweens::LocalRotate(left, {0.0f, 0.0f, turn}, _cutDuration, Engine::RotateMode::AddLocal)
            .SetEase(_cutEase));
    // Join runs the right half alongside the left; a second Append would make it wait.
    seq.Join(
        Engine::Tweens::LocalRotate(right, {0.0f, 0.0f, -turn}, _cutDuration, Engine::RotateMode::AddLocal)
            .SetEase(_cutEase));
    seq.SetEase(Engine::Ease::Linear); // the timeline runs evenly; each part carries its own ease
    seq.SetLink(&GetGameObject());
    seq.Play();
    _cutSequence = seq;
}

void RopeVM::FixCutRope() {
    if (!_prop->NeedsCutFix())
        return;
    // The fall must stop before the turns are restored, or it would go on turning the halves.
    _cutSequence.Kill(true);
    // Back to their set-up turn, so a second cut falls like the first.
    if (_cutRopeLeft) {
        _cutRopeLeft->GetTransform().SetLocalRotation(_cutLeftRotation);
        _cutRopeLeft->SetActive(false);
    }
    if (_cutRopeRight) {
        _cutRopeRight->GetTransform().SetLocalRotation(_cutRightRotation);
        _cutRopeRight->SetActive(false);
    }
    // The counts come back first, since ShowWhole reads CutCount to decide whether the plate
    // shows.
    _prop->FixCutCount();
    ShowWhole(true);
}

void RopeVM::ShowWhole(bool whole) {
    // A cut rope is gone: no drawing, no counter, no turn mark, and its tap detector is off.
    if (_rope)
        _rope->SetActive(whole);
    if (_cutCountGuide)
        _cutCountGuide->SetActive(whole && _prop->CutCount.Value() > 0);
    const bool turnable = whole && _prop->CanRotate;
    if (_rotateGuide)
        _rotateGuide->SetActive(turnable);
    if (_clickDetector)
        _clickDetector->SetEnabled(turnable);
}

void RopeVM::UpdateSegment() {
    LayoutRail(*_prop, {_railRoot.Get(), _moveSegment.Get(), _movePoint0.Get(), _movePoint1.Get()},
               _boxCollider.Get());
    const glm::vec3 axis = _prop->RailAxis();
    const glm::vec3 across = _prop->RailRotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const float length = static_cast<float>(_prop->MoveLength);
    const glm::vec3 center = axis * length * 0.5f;
    const glm::vec3 absAxis = glm::abs(axis);
    // This box is one cell wide across the rail but ends level with the slide's ends: a 3-cell
    // rail along x gives 3 by 0.1 by 1, where the box from LayoutRail is 4 long.
    if (_thinBoxCollider) {
        _thinBoxCollider->SetCenter(center);
        const glm::vec3 absAcross = glm::abs(across);
        _thinBoxCollider->SetSize({absAcross.x + absAxis.x * length, absAcross.y + absAxis.y * length + 0.1f,
                                   absAcross.z + absAxis.z * length});
    }
}

} // namespace ProjectName::InGame
