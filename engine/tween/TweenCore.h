#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LifeWatch.h"

namespace Engine {

class TweenManager;

// How a tween with several loops runs them: each from the start, back and forth, or each adding its change
// to where the last one ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

namespace Detail {

class SequenceCore;

// Which callbacks a move along the timeline runs: all of them, only the tween's own completion and kill
// (a Complete without callbacks), or none (the children of such a jump).
enum class CallbackMode { All, OwnCompletion, None };

// The time driver shared by single tweens and sequences. The timeline is [delay, delay + duration × loops];
// Goto moves to a point of it, works out the loop and the normalised time of that point and hands them to
// the value (tweeners) or to the children (sequences). Every callback may kill, complete or restart the
// tween it belongs to: each step checks afterwards whether it was overtaken and stops.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(bool isSequence, double duration);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    struct Callbacks {
        std::function<void()> OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;
    };

    bool IsSequence() const { return _isSequence; }
    bool IsKilled() const { return _killed; }
    // A tween inside a sequence plays while its sequence does.
    bool IsPlaying() const;
    bool PlayingFlag() const { return _playing; }
    bool IsComplete() const { return _complete; }
    bool HasParent() const { return _parent != nullptr; }
    // Killed or inside a sequence: no longer the manager's to run.
    bool Detached() const { return _detached; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    float TimeScale() const { return _timeScale; }
    double Duration() const { return _duration; }
    int Loops() const { return _loops; }
    double Position() const { return _position; }
    // Delay plus all loops; infinite for endless loops.
    double FullDuration() const { return _full; }
    // False once a watched target or the linked object has gone.
    bool TargetsAlive() const { return _target.Alive() && _link.Alive(); }

    // Settings. Delay, loops and the relative flag are fixed once the tween has started or joined a sequence.
    void SetEase(Ease ease) { _ease = ease; }
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetRelative(bool relative);
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    void SetLink(const Object* obj) { _link.Watch(obj); }
    void SetTarget(const Object* obj) { _target.Watch(obj); }
    void SetPlaying(bool playing) { _playing = playing; }
    // Callbacks and waiters live apart from the timing state, made on first use: most tweens have none, and
    // the per-frame pass then touches less memory.
    Callbacks& GetCallbacks() { return GetCold().Calls; }

    // Control of a top-level tween; a tween inside a sequence follows its sequence and ignores these.
    void Play();
    void Pause();
    void Restart();
    void Kill(bool complete);
    void Complete(bool withCallbacks);

    // One frame of the manager's pass.
    void Tick(float scaledDelta, float unscaledDelta) {
        const float dt = (_ignoreTimeScale ? unscaledDelta : scaledDelta) * _timeScale;
        Goto(_position + dt, CallbackMode::All);
    }
    void Goto(double position, CallbackMode mode);
    // Back to the start, values included, without callbacks (restart, a sequence's next loop).
    virtual void Rewind();

    // A task that ends when the tween completes or is killed; cancelling the token kills the tween first when
    // killOnCancel is set and ends the task as cancelled.
    Task<void> Wait(const CancellationToken& token, bool killOnCancel);

    // Wiring used by the manager and by sequences.
    void SetManager(TweenManager* manager) { _manager = manager; }
    bool AttachTo(SequenceCore* parent);
    SequenceCore* Parent() const { return _parent; }

protected:
    // Reads the start value at the first moment the tween runs (after its delay).
    virtual void Startup() {}
    // Tweeners: writes the value at eased progress `eased` of loop `increments` (Incremental loops add the
    // change that many times).
    virtual void ApplyValue(float /*eased*/, int /*increments*/) {}
    bool StartupDone() const { return _startupDone; }
    Ease GetEase() const { return _ease; }
    LoopType GetLoopType() const { return _loopType; }
    std::uint32_t Serial() const { return _serial; }
    bool Overtaken(std::uint32_t serial) const { return _killed || _serial != serial; }
    void ResetProgress();
    void SetDuration(double duration) {
        _duration = duration;
        UpdateFull();
    }
    bool IsRelative() const { return _relative; }
    bool Locked() const { return _locked; }
    // Runs a callback; false when the tween was killed, completed or moved from inside it.
    bool Fire(const std::function<void()>& fn, std::uint32_t serial);

private:
    // A move within the playing part of the timeline, past every first-time step: most frames of most tweens.
    bool Steady(double position) const;
    void GotoSteady(double position, CallbackMode mode);
    void GotoAny(double position, CallbackMode mode);
    // The loop and normalised time at a position inside the timeline (after the delay, before the end).
    void LoopAt(double position, int& loopIndex, double& t) const;
    // Step-complete and update callbacks after a move; false when the tween was overtaken.
    bool FireProgress(int before, int after, std::uint32_t serial);
    void ApplyCycle(int loopIndex, double t, CallbackMode mode);
    void ResolveWaiters();
    void MarkKilled();
    friend class SequenceCore;

    struct Waiter {
        std::uint64_t Id;
        TaskCompletionSource<void> Source;
        CancellationRegistration Registration;
    };
    struct Cold {
        Callbacks Calls;
        std::vector<Waiter> Waiters;
        std::uint64_t NextWaiterId = 1;
    };
    Cold& GetCold();
    // False (with a warning for a child) when a control call does not apply.
    bool Controllable(const char* what) const;
    // False (with a warning) once timing settings are fixed.
    bool Settable(const char* what) const;
    void CancelWaiter(std::uint64_t id, bool kill);
    void UpdateFull();

    // Laid out hot first: the per-frame pass reads only the first two cache lines of the base.
    double _position = 0.0;
    double _duration;
    double _full = 0.0;            // FullDuration, kept in step with duration, delay and loops
    double _inverseDuration = 0.0; // 1 / duration (0 for an instant tween)
    float _delay = 0.0f;
    float _timeScale = 1.0f;
    int _loops = 1;
    int _completedLoops = 0;
    std::uint32_t _serial = 0;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Linear;
    const bool _isSequence;
    bool _playing = false;
    bool _killed = false;
    bool _detached = false; // killed or moved into a sequence: the manager drops it
    bool _complete = false;
    bool _startupDone = false;
    bool _startFired = false;
    bool _locked = false; // timing fixed: started or inside a sequence
    bool _autoKill = true;
    bool _relative = false;
    bool _ignoreTimeScale = false;
    LifeWatch _target; // the object the tween writes to (shortcuts)
    LifeWatch _link;   // the object the tween dies with (SetLink)
    std::unique_ptr<Cold> _cold;
    SequenceCore* _parent = nullptr;  // owns this tween when set
    TweenManager* _manager = nullptr; // owns every top-level tween, so it outlives them
};

} // namespace Detail
} // namespace Engine
