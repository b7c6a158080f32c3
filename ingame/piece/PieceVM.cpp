/*
 * Runs a ball on the board from tap to outcome. A tap in move mode has the whole path planned at
 * once, then played as one tween sequence whose callbacks step through PreBound, Bound and Strike.
 * A strike leads either to AfterStrike and the return in Fix, or to the bomb's game over, while
 * Update solves a ball that leaves the screen. The model's flags (moving, hit, returning, raw
 * solved) hand over from one stage to the next and keep taps out meanwhile. Init must record the
 * resting pose and colour before a flight, since Fix goes back to them.
 */
#include "ingame/piece/PieceVM.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/vibration/KelVibrateManager.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/booster/PlayerHammerGimmickView.h"
#include "ingame/common/ClickDetector.h"
#include "ingame/common/CountText.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/FlightPlanner.h"
#include "ingame/rope/RopeVM.h"
#include "ingame/sound/StageSound.h"

namespace ProjectName::InGame {

using namespace Messages;

namespace {

// The struck ball's fade to its dead colour.
constexpr float kDeadColorDuration = 0.5f;
constexpr float kLockScale = 1.1f;
constexpr float kLockDuration = 0.5f;
// Bound multiplies the spin rate at each bounce, so a long run of bounces needs a ceiling.
constexpr float kMaxSpinTimeScale = 20.0f;
// Every tween names its ease: the library's default (out-quad) would make a flight start each segment at
// twice its speed and crawl into each contact.
constexpr Engine::Ease kFlightEase = Engine::Ease::Linear; // flight and return: constant speed
constexpr Engine::Ease kFadeEase = Engine::Ease::Linear;   // the struck ball's colour fade
constexpr Engine::Ease kPopEase = Engine::Ease::OutQuad;   // the lock and counter pops settle into size

// A free function working on a weak reference, so the hammer's completion callback can use it
// without holding the ball; an effect that has gone is skipped.
void PlayEffect(const Engine::WeakRef<Engine::ParticleSystem>& effect) {
    if (auto* fx = effect.Get())
        fx->Play();
}

} // namespace

void PieceVM::Init(std::shared_ptr<PieceModel> model) {
    Init(std::move(model), FlightSettings::FromParameters());
}

// The pose, colour and scales read here are what Fix and the counter's pop return to, so this must
// run while the ball rests in its cell with its normal look.
void PieceVM::Init(std::shared_ptr<PieceModel> model, const FlightSettings& settings) {
    _settings = settings;
    _defaultPosition = GetTransform().Position();
    _defaultRotation = GetRotation();
    if (_ballMesh)
        _defaultColor =
            _ballMesh->GetMaterial().GetColor(_colorProperty); // the renderer's own copy from here on
    if (_rotateRoot)
        _defaultRotateRootRotation = _rotateRoot->GetTransform().LocalRotation();
    if (_unlockCountText)
        _defaultUnlockTextScale = _unlockCountText->GetTransform().LocalScale();
    // Identity in world space, so the lock starts upright whichever way the ball faces.
    if (_lockMeshRoot)
        _lockMeshRoot->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    VM::Init(std::move(model));
}

void PieceVM::Bind() {
    // The current values are shown as they are; only later changes animate.
    ShowUnlockCount(_prop->UnlockCount().Value(), false);
    _prop->UnlockCount().Skip(1).Subscribe([this](int count) { ShowUnlockCount(count, true); }).AddTo(this);
    if (_prop->IsLocked().Value())
        Lock(false);
    _prop->IsLocked()
        .Skip(1)
        .Subscribe([this](bool locked) {
            if (locked)
                Lock(true);
            else
                Unlock();
        })
        .AddTo(this);
    // No Skip here: the pointer has no animation, so its current value goes through the same path
    // as later ones.
    _prop->ShowPointer().Subscribe([this](bool show) { SetPointerVisibility(show); }).AddTo(this);
}

// Connects taps and broadcast messages to the model. The tap mode decides what a click does, and
// in mode None a click does nothing.
void PieceVM::SetEvent() {
    auto& broker = Engine::Rx::MessageBroker::Default();
    if (_clickDetector)
        _clickDetector->OnClick
            .Subscribe([this] {
                if (_prop->TapMode() == PieceTapMode::Move)
                    Move();
                else if (_prop->TapMode() == PieceTapMode::Hammer)
                    DestroyWithHammer();
            })
            .AddTo(this);
    broker.Receive<EnableInput>()
        .Subscribe([this](const EnableInput& msg) { _prop->OnEnableInputMsgReceived(msg); })
        .AddTo(this);
    broker.Receive<DisableInput>()
        .Subscribe([this](const DisableInput&) { _prop->OnDisableInputReceived(); })
        .AddTo(this);
    // PlanMove sends this for every move made, so a waiting ball counts down on the moves of
    // others: one that starts at 3 can be tapped after three. The moving ball is already at 0 and
    // stays there.
    broker.Receive<ConsumeMoves>()
        .Subscribe([this](const ConsumeMoves&) { _prop->ConsumeUnlockCount(); })
        .AddTo(this);
    broker.Receive<OnUseBooster>()
        .Subscribe([this](const OnUseBooster& msg) {
            if (msg.BoosterType == BoosterType::Hammer)
                _prop->SetTapMode(PieceTapMode::Hammer);
        })
        .AddTo(this);
    // A finished hammer blow counts as a move for the locks, so the counter drops by one here as
    // well. A cancelled booster only restores the tap mode.
    broker.Receive<OnBoosterEffectEnd>()
        .Subscribe([this](const OnBoosterEffectEnd& msg) {
            if (msg.BoosterType != BoosterType::Hammer)
                return;
            _prop->SetTapMode(PieceTapMode::Move);
            _prop->ConsumeUnlockCount();
        })
        .AddTo(this);
    broker.Receive<OnBoosterCancel>()
        .Subscribe([this](const OnBoosterCancel& msg) {
            if (msg.BoosterType == BoosterType::Hammer)
                _prop->SetTapMode(PieceTapMode::Move);
        })
        .AddTo(this);
    // After a failure a struck ball stays where it lies, because AfterStrike checks this flag.
    // FixAllBalls sets the flag again and brings the ball back without the revert sound.
    broker.Receive<OnFail>()
        .Subscribe([this](const OnFail&) { _prop->SetSelfFixEnabled(false); })
        .AddTo(this);
    broker.Receive<FixAllBalls>()
        .Subscribe([this](const FixAllBalls&) {
            _prop->SetSelfFixEnabled(true);
            Fix(false);
        })
        .AddTo(this);
}

// Solves a flying ball as soon as its centre reaches the edge of the screen, without waiting for
// the path to end. On a 1080 wide screen, x = 0 and x = 1080 both count as outside. The IsSolved
// test keeps the solve from firing again on later frames.
void PieceVM::Update() {
    if (!_prop || !_prop->IsMoving() || _prop->IsSolved())
        return;
    auto* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(GetTransform().Position());
    const auto& app = Engine::Runtime::Current().App();
    const float w = static_cast<float>(app.ScreenWidth);
    const float h = static_cast<float>(app.ScreenHeight);
    if (!(screen.x > 0.0f && screen.x < w && screen.y > 0.0f && screen.y < h))
        _prop->Solve(true);
}

// Spends the move and fills in the plan. The order matters: the planner reads its start point and
// direction from the model, so both are written before Plan runs, and IsMoving is set by then so
// that CanMove already refuses another tap.
bool PieceVM::PlanMove(FlightPlan& plan, double clock) {
    if (!_prop->CanMove())
        return false;
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Publish(ConsumeMoves{});
    broker.Publish(OnPieceMoved{});
    _prop->SetPosition(GetTransform().Position());
    // The facing lives on _ballRoot when there is one; SetRotation turns the same transform, so
    // planning and display agree.
    _prop->SetRotation(_ballRoot ? _ballRoot->GetTransform().Forward() : GetTransform().Forward());
    _prop->SetIsMoving(true);
    StartSpin();
    plan = FlightPlanner::Plan(GetGameObject(), *_prop, _ballScale, clock);
    return true;
}

void PieceVM::Move() {
    // Tested here as well as in PlanMove, so that a refused tap gives no vibration.
    if (!_prop->CanMove())
        return;
    if (auto* vibrate = KelVibrateManager::I())
        vibrate->PlayVibrate(VibrateType::Medium);
    FlightPlan plan;
    if (PlanMove(plan, Engine::Time::Now()))
        PlayPlan(plan);
}

// Turns the plan into one timeline. A segment that ends at a rope becomes two moves, to the
// approach point and then to the contact, with PreBound between them and Bound after; other
// segments are a single move over their whole duration.
void PieceVM::PlayPlan(const FlightPlan& plan) {
    _moveSequence.Kill();
    auto seq = Engine::Tweens::MakeSequence();
    auto& tr = GetTransform();
    for (const auto& seg : plan.Segments) {
        if (seg.Rope) {
            seq.Append(Engine::Tweens::Move(tr, seg.ApproachPoint, seg.ApproachTime).SetEase(kFlightEase));
            // The segment is captured by value: the plan is a local of Move and is gone by the
            // time these callbacks run.
            seq.AppendCallback([this, seg] { PreBound(seg); });
            seq.Append(Engine::Tweens::Move(tr, seg.To, seg.ContactTime).SetEase(kFlightEase));
            seq.AppendCallback([this, seg] { Bound(seg); });
        } else {
            seq.Append(Engine::Tweens::Move(tr, seg.To, seg.Duration).SetEase(kFlightEase));
        }
    }
    switch (plan.End) {
    case FlightEnd::FlyOff:
        // Off the board by 100 units is off any screen: solved at the latest when the path ends.
        seq.AppendCallback([this] {
            if (!_prop->IsSolved())
                _prop->Solve(true);
        });
        break;
    case FlightEnd::BallStrike:
    case FlightEnd::StepLimit:
        // A step limit is played like a strike on a ball: the ball lies for FixTimeDuration, then
        // AfterStrike decides whether it goes back.
        seq.AppendCallback([this, plan] { Strike(plan); });
        seq.AppendInterval(_settings.FixTimeDuration);
        seq.AppendCallback([this] { AfterStrike(); });
        break;
    case FlightEnd::BombStrike:
        // No AfterStrike follows a bomb, so the ball does not return by itself. With Elapsed at
        // 1.2 s and a delay of 0.5 s, the game over comes 1.7 s after the strike.
        seq.AppendCallback([this, plan] { Strike(plan); });
        // The whole time from the tap to the explosion, plus the delay.
        seq.AppendInterval(plan.Elapsed + _settings.ExplodeGameOverDelay);
        seq.AppendCallback([] { PublishBombGameOver(); });
        break;
    }
    seq.SetEase(Engine::Ease::Linear); // the timeline runs evenly; each part carries its own ease
    // The callbacks hold a bare `this`, so the sequence is tied to the ball's object.
    seq.SetLink(&GetGameObject());
    seq.Play();
    // Kept so that Fix, or another PlayPlan, can stop it.
    _moveSequence = seq;
}

// Runs ContactTime before the ball touches the rope, and hands that time on so the rope can
// prepare. The pitch climbs with the bounce index: base 1.0 and combo scale 0.1 give 1.3 at index
// 3. The sound plays even if the rope has gone.
void PieceVM::PreBound(const FlightSegment& segment) {
    if (auto* rope = segment.Rope.Get())
        rope->OnPreBound(segment.Direction, segment.ContactTime);
    StageSound::I().Play(_settings.BoundSoundIndex,
                         _settings.PitchBase +
                             _settings.PitchComboScale * static_cast<float>(segment.BoundIndex));
}

// Runs at the moment of contact: the rope reacts and drops its planning count, then the ball turns
// to its new direction for the next segment.
void PieceVM::Bound(const FlightSegment& segment) {
    if (auto* rope = segment.Rope.Get()) {
        rope->OnBound(segment.Direction);
        rope->RemoveMoveQueCount();
    }
    PlayEffect(_boundEffect);
    // A zero direction has no facing to look along, so the ball keeps the one it has.
    if (glm::length(segment.NewDirection) > 1e-5f)
        SetRotation(Engine::LookRotation(segment.NewDirection));
    const float base = _prop->MoveSpeeds()[0];
    // The factor builds on the current rate: with a base speed of 10, bounces at 12 and then 15
    // take the time scale from 1 to 1.2 and then 1.8. A base of 0 is skipped because it is the
    // divisor.
    if (_rotateTween.IsActive() && base > 0.0f)
        _rotateTween.SetTimeScale(
            std::clamp(_rotateTween.TimeScale() * segment.Speed / base, 0.0f, kMaxSpinTimeScale));
}

// Ends the flight. At the step limit nothing was struck, so push, effect, fade and sound are left
// out, but IsHit is still set because Fix ignores a ball without it.
void PieceVM::Strike(const FlightPlan& plan) {
    _prop->SetIsHit(true);
    _rotateTween.Kill();
    const bool knocked = plan.End != FlightEnd::StepLimit;
    if (knocked)
        PlayEffect(_hitEffect);
    if (knocked && _rigidbody) {
        // A kinematic body does not respond to forces, so physics must take over before the push.
        // With the default forces, a push direction of (1, 0, 0) gives an impulse of (1.5, 7, 0).
        _rigidbody->SetIsKinematic(false);
        _rigidbody->AddForce(glm::vec3(0.0f, 1.0f, 0.0f) * _hitUpForce + plan.PushDirection * _hitForce,
                             Engine::ForceMode::Impulse);
        if (_hitRandomRotation != glm::vec3(0.0f)) {
            glm::vec3 spin{0.0f};
            for (int axis = 0; axis < 3; ++axis) {
                // The distribution needs its lower bound not above its upper one, hence abs: a
                // setting of -2 draws from -2 to 2, and 0 leaves the axis without spin.
                const float bound = std::abs(_hitRandomRotation[axis]);
                spin[axis] = std::uniform_real_distribution<float>(-bound, bound)(_random);
            }
            _rigidbody->AddTorque(spin, Engine::ForceMode::Impulse);
        }
    }
    if (knocked)
        FadeColor(_deadColor, kDeadColorDuration);
    // IsHit was set at the top, so CanMove stays false when this flag is cleared.
    _prop->SetIsMoving(false);
    SetTrailEmitting(false);
    if (plan.End == FlightEnd::BombStrike)
        if (auto* bomb = plan.Bomb.Get())
            bomb->Explode();
    if (knocked) {
        StageSound::I().Play(_settings.HitSoundIndex);
        // An index of 0 or below means there is no second sound.
        if (_settings.SubHitSoundIndex > 0)
            StageSound::I().Play(_settings.SubHitSoundIndex);
    }
}

// The failure check goes out before the flag is read, so a failure announced while that message is
// being handled already keeps the ball lying here.
void PieceVM::AfterStrike(bool immediately) {
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Publish(CheckForFailure{});
    if (_prop->IsSelfFixEnabled()) {
        broker.Publish(OnBallFix{});
        Fix(true, immediately);
    }
}

void PieceVM::PublishBombGameOver() {
    Engine::Rx::MessageBroker::Default().Publish(GameOver(SampleGameEngine::FailType::BombExploded));
}

// Returns a struck ball to its cell, by a tween or at once, and ends in `arrive` either way.
// Without IsHit it does nothing, so FixAllBalls leaves resting balls alone and a second call
// during the return changes nothing.
void PieceVM::Fix(bool playSound, bool immediately) {
    if (!_prop->IsHit())
        return;
    // The flight's sequence may still be in its pause after the strike; stopping it keeps a
    // pending AfterStrike or bomb game over from following the return.
    _moveSequence.Kill();
    _returnTween.Kill();
    _prop->ResetBoundCount();
    _prop->SetIsMoving(false);
    SetTrailEmitting(false);
    // Switched off and emptied so that the way back draws no streak; `arrive` turns it on again.
    if (_trail) {
        _trail->SetEnabled(false);
        _trail->Clear();
    }
    // Takes the ball back from physics, which would otherwise pull against the return tween.
    if (_rigidbody)
        _rigidbody->SetIsKinematic(true);
    _prop->SetPosition(_defaultPosition);
    _prop->SetRotation(_ballRoot ? _ballRoot->GetTransform().Forward() : GetTransform().Forward());
    _prop->SetIsHit(false);
    // A fade to the dead colour may still be running and would fight the change back to the
    // default colour.
    _colorTween.Kill();
    _rotateTween.Kill();
    if (playSound && _settings.PlayRevertSe)
        StageSound::I().Play(_revertSoundIndex, 1.0f);

    // Shared by both ways home. IsReturning is cleared before EnableInput goes out, so listeners
    // no longer find the ball on its way; the message lifts the input block set when the tap was
    // planned as a strike.
    auto arrive = [this] {
        _prop->SetIsReturning(false);
        if (_trail) {
            _trail->SetEnabled(true);
            _trail->Emitting = true;
        }
        Engine::Rx::MessageBroker::Default().Publish(EnableInput{});
    };
    // Measured from where physics left the ball: 3 units at a FixSpeed of 6 take 0.5 s. A FixSpeed
    // of 0 or less, or a ball already in place, gives 0 and takes the immediate branch.
    const float distance = glm::length(GetTransform().Position() - _defaultPosition);
    const float time = _settings.FixSpeed > 0.0f ? distance / _settings.FixSpeed : 0.0f;
    if (immediately || !(time > 0.0f)) {
        GetTransform().SetPosition(_defaultPosition);
        SetRotation(_defaultRotation);
        if (_rotateRoot)
            _rotateRoot->GetTransform().SetLocalRotation(_defaultRotateRootRotation);
        SetColor(_defaultColor);
        arrive();
        return;
    }
    // Until it is back in its cell the ball takes no tap.
    _prop->SetIsReturning(true);
    // Position, facing, spin and colour all run over the same time, so they finish together, and
    // only then does `arrive` run.
    auto seq = Engine::Tweens::MakeSequence();
    seq.Append(Engine::Tweens::Move(GetTransform(), _defaultPosition, time).SetEase(kFlightEase));
    if (_ballRoot)
        seq.Join(
            Engine::Tweens::Rotate(_ballRoot->GetTransform(), _defaultRotation, time).SetEase(kFlightEase));
    if (_rotateRoot) {
        // The accessors hold their own weak reference, since the spinning part may go before the
        // tween ends; reading then yields identity and writing does nothing.
        auto read = [spin = _rotateRoot] {
            auto* part = spin.Get();
            return part ? part->GetTransform().LocalRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        };
        auto write = [spin = _rotateRoot](glm::quat q) {
            if (auto* part = spin.Get())
                part->GetTransform().SetLocalRotation(q);
        };
        seq.Join(Engine::Tweens::ToRotation(read, write, _defaultRotateRootRotation, time)
                     .SetEase(kFlightEase)
                     .SetLink(_rotateRoot.Get()));
    }
    if (_ballMesh)
        seq.Join(Engine::Tweens::To<Engine::Color>([this] { return CurrentColor(); },
                                                   [this](Engine::Color c) { SetColor(c); }, _defaultColor,
                                                   time)
                     .SetEase(kFlightEase));
    seq.AppendCallback(arrive);
    seq.SetEase(Engine::Ease::Linear); // the timeline runs evenly; each part carries its own ease
    seq.SetLink(&GetGameObject());
    seq.Play();
    _returnTween = seq;
}

// Plays the hammer blow as a coroutine: block input, wait for the swing, burst the ball, wait
// again, then solve it and give input back. It stops without solving if the ball is destroyed
// during a wait.
Engine::Task<void> PieceVM::DestroyWithHammer() {
    if (!_prop->CanDestroy())
        co_return;
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Publish(DisableInput{});
    broker.Publish(OnBoosterEffectStart(BoosterType::Hammer));
    // Set before the first wait, so CanDestroy and CanMove refuse this ball while the blow is
    // running, even if input is enabled again.
    _prop->SetIsRawSolved(true);
    // Taken before the first wait because the ball itself may be gone afterwards.
    auto token = GetDestroyToken();
    if (auto* hammer = _hammerView.Get()) {
        hammer->GetGameObject().SetActive(true);
        try {
            co_await hammer->WaitHitAnimation(token);
        } catch (const Engine::OperationCanceledException&) {
            co_return; // the ball went with its scene
        }
        if (token.IsCancellationRequested())
            co_return; // the swing ended with the ball
    }
    if (_ballRoot) {
        // The burst runs alongside the wait below; the ball's timing does not hang on it.
        Engine::Tweens::Scale(_ballRoot->GetTransform(), _explodeBallScale, _explodeBallDuration)
            .SetEase(_explodeBallEase)
            .SetLink(&GetGameObject())
            .OnComplete([body = _ballRoot, effect = _destroyEffect] {
                if (auto* b = body.Get())
                    b->SetActive(false);
                PlayEffect(effect);
            })
            .Play();
    }
    // The ball still exists during the delay, so it changes layer to stop blocking casts that
    // leave this layer out.
    GetGameObject().SetLayer(Engine::Layers::IgnoreRaycast);
    try {
        // Rounds the delay to whole milliseconds: 1.2346 s becomes 1.235 s.
        co_await Engine::Async::Delay(std::round(_completeDelayTime * 1000.0) / 1000.0, token);
    } catch (const Engine::OperationCanceledException&) {
        co_return; // the ball went with its scene
    }
    // False, because the destroy effect stands in for the solve effect. OnBoosterEffectEnd comes
    // last, and through it the balls return to move mode and count down their locks.
    _prop->Solve(false);
    broker.Publish(EnableInput{});
    broker.Publish(OnBoosterEffectEnd(BoosterType::Hammer));
}

// Turns only the inner body when there is one, leaving the ball's own transform as it is.
// GetRotation reads the same transform, so the pose saved in Init can be put back.
void PieceVM::SetRotation(const glm::quat& rotation) {
    if (_ballRoot)
        _ballRoot->GetTransform().SetRotation(rotation);
    else
        GetTransform().SetRotation(rotation);
}

glm::quat PieceVM::GetRotation() const {
    return _ballRoot ? _ballRoot->GetTransform().Rotation() : GetTransform().Rotation();
}

void PieceVM::SetPointerVisibility(bool visible) {
    if (_pointer)
        _pointer->SetActive(visible);
}

// Shows the lock with the current count. With `effect` it grows from whatever scale it has, which
// is 0 after a finished Unlock; otherwise it takes its final size at once.
void PieceVM::Lock(bool effect) {
    ShowUnlockCount(_prop->UnlockCount().Value(), false);
    if (!_lockMeshRoot)
        return;
    // An Unlock still running would go on shrinking the lock and hide it at its end.
    _lockTween.Kill();
    _lockMeshRoot->SetActive(true);
    auto& lock = _lockMeshRoot->GetTransform();
    if (!effect) {
        lock.SetLocalScale(glm::vec3(kLockScale));
        return;
    }
    _lockTween = Engine::Tweens::Scale(lock, kLockScale, kLockDuration)
                     .SetEase(kPopEase)
                     .SetLink(&GetGameObject())
                     .Play();
}

// Shrinks the lock to nothing and only then deactivates it, so the animation is seen to its end.
void PieceVM::Unlock() {
    if (!_lockMeshRoot)
        return;
    _lockTween.Kill();
    _lockTween = Engine::Tweens::Scale(_lockMeshRoot->GetTransform(), 0.0f, _unlockDuration)
                     .SetEase(_unlockEase)
                     .SetLink(&GetGameObject())
                     .OnComplete([lock = _lockMeshRoot] {
                         if (auto* l = lock.Get())
                             l->SetActive(false);
                     })
                     .Play();
}

// Sets the number in either case; `pop` adds a short jump to a scaled size that settles back to
// the normal one.
void PieceVM::ShowUnlockCount(int count, bool pop) {
    if (!_unlockCountText)
        return;
    _unlockCountText->SetNumber(count);
    if (!pop)
        return;
    _unlockTextTween.Kill();
    auto& text = _unlockCountText->GetTransform();
    // Starts from the stored default, not the current scale, so quick changes in a row do not make
    // the text drift in size. The default factor of 0.75 starts it at three quarters.
    text.SetLocalScale(_defaultUnlockTextScale * _unlockTextEffectScale);
    _unlockTextTween = Engine::Tweens::Scale(text, _defaultUnlockTextScale, _unlockTextEffectDuration)
                           .SetEase(kPopEase)
                           .SetLink(&GetGameObject())
                           .Play();
}

// The trail starts before the test, so a ball with no spinning part still leaves one.
void PieceVM::StartSpin() {
    SetTrailEmitting(true);
    if (!_rotateRoot || !(_rotateSpeed > 0.0f))
        return;
    _rotateTween.Kill();
    // One full turn takes 1 / _rotateSpeed seconds, so a speed of 2 gives 0.5 s. It loops without
    // end, each turn adding to the last, until Strike or Fix kills it.
    _rotateTween = Engine::Tweens::LocalRotate(_rotateRoot->GetTransform(), glm::vec3(360.0f, 0.0f, 0.0f),
                                               1.0f / _rotateSpeed, Engine::RotateMode::AddLocal)
                       .SetEase(Engine::Ease::Linear)
                       .SetLoops(-1, Engine::LoopType::Incremental)
                       .SetLink(&GetGameObject())
                       .Play();
}

void PieceVM::FadeColor(const Engine::Color& to, float duration) {
    _colorTween.Kill();
    if (!_ballMesh)
        return;
    // Starts from the normal colour, so a fade cut short earlier does not affect this one.
    SetColor(_defaultColor);
    _colorTween = Engine::Tweens::To<Engine::Color>([this] { return CurrentColor(); },
                                                    [this](Engine::Color c) { SetColor(c); }, to, duration)
                      .SetEase(kFadeEase)
                      .SetLink(&GetGameObject())
                      .Play();
}

void PieceVM::SetTrailEmitting(bool emitting) {
    if (_trail)
        _trail->Emitting = emitting;
}

// Gives the tweens their starting value; with no mesh the default colour stands in.
Engine::Color PieceVM::CurrentColor() const {
    return _ballMesh ? _ballMesh->DrawMaterial().GetColor(_colorProperty) : _defaultColor;
}

// Writes to the renderer's own material copy, so other balls keep their colour.
void PieceVM::SetColor(const Engine::Color& colour) {
    if (_ballMesh)
        _ballMesh->GetMaterial().SetColor(_colorProperty, colour);
}

} // namespace ProjectName::InGame
