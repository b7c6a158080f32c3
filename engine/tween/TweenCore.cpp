/*
 * Moves a tween along its timeline and turns each position into a value, callbacks and, at the
 * end, completion. Goto uses a short path in the middle of a running tween and the full path for
 * the delay, the first run, the end and dead targets. Both store the position and raise _serial
 * before calling out; a callback that kills or moves the tween is then noticed through Overtaken,
 * and the outer move stops. Waiters end normally on completion or kill, or as cancelled through
 * their token.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Detail {

namespace {
constexpr double EndTolerance = 1e-6; // seconds
} // namespace

// A killed tween is refused silently but a child with a warning, so internal callers that may be
// running on a child test _parent before calling Kill.
bool TweenCore::Controllable(const char* what) const {
    if (_killed)
        return false;
    if (_parent) {
        Log::Warning(std::string("tween: ") + what +
                     " is ignored on a tween inside a sequence; control the sequence instead");
        return false;
    }
    return true;
}

bool TweenCore::Settable(const char* what) const {
    if (!_locked)
        return true;
    Log::Warning(std::string("tween: ") + what +
                 " is fixed once the tween has started or joined a sequence; set it before");
    return false;
}

TweenCore::TweenCore(bool isSequence, double duration)
    : _duration(std::max(0.0, duration)), _isSequence(isSequence) {
    UpdateFull();
}

// Waiters still pending here belong to a manager being torn down: dropping their sources abandons the
// awaiting frames, as every engine wait does at shutdown.
TweenCore::~TweenCore() = default;

// Must run after each change to duration, delay or loops. A delay of 0.5, a duration of 2 and 3
// loops give 6.5; endless loops give infinity, which no finite position reaches.
void TweenCore::UpdateFull() {
    _full = _loops < 0 ? std::numeric_limits<double>::infinity() : _delay + _duration * _loops;
    _inverseDuration = _duration > 0.0 ? 1.0 / _duration : 0.0;
}

TweenCore::Cold& TweenCore::GetCold() {
    if (!_cold)
        _cold = std::make_unique<Cold>();
    return *_cold;
}

bool TweenCore::IsPlaying() const {
    if (_killed)
        return false;
    return _parent ? _parent->IsPlaying() : _playing;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (!Settable("the loop count"))
        return;
    // Zero loops becomes one, and each negative count becomes -1.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    UpdateFull();
}

void TweenCore::SetDelay(float seconds) {
    if (!Settable("the delay"))
        return;
    _delay = std::max(0.0f, seconds);
    UpdateFull();
}

void TweenCore::SetRelative(bool relative) {
    if (!Settable("the relative flag"))
        return;
    _relative = relative;
}

void TweenCore::Play() {
    if (!Controllable("Play"))
        return;
    // A completed tween stays stopped; Restart clears the flag first and can run it again.
    if (!_complete)
        _playing = true;
}

void TweenCore::Pause() {
    if (!Controllable("Pause"))
        return;
    _playing = false;
}

void TweenCore::Restart() {
    if (!Controllable("Restart"))
        return;
    Rewind();
    _playing = true;
}

void TweenCore::Kill(bool complete) {
    if (!Controllable("Kill"))
        return;
    if (complete && _loops >= 0 && !_complete) {
        Complete(false);
        // Completion with auto-kill has already been through Kill, so going on would run OnKill
        // twice.
        if (_killed)
            return; // auto-killed on completion
    }
    // Marked before OnKill runs, so a Kill from inside that callback is refused instead of
    // recursing.
    MarkKilled();
    if (_manager)
        _manager->MarkDirty();
    if (_cold && _cold->Calls.OnKill) {
        auto fn = _cold->Calls.OnKill; // the callback may replace itself
        fn();
    }
    ResolveWaiters();
}

void TweenCore::Complete(bool withCallbacks) {
    if (_complete || !Controllable("Complete"))
        return;
    if (_loops < 0)
        return; // endless: there is no end to jump to
    Goto(FullDuration(), withCallbacks ? CallbackMode::All : CallbackMode::OwnCompletion);
}

void TweenCore::MarkKilled() {
    _killed = true;
    _detached = true;
    _playing = false;
    if (_isSequence)
        static_cast<SequenceCore*>(this)->KillChildren();
}

bool TweenCore::Fire(const std::function<void()>& fn, std::uint32_t serial) {
    if (!fn)
        return true;
    auto copy = fn; // the callback may replace or drop itself
    copy();
    return !Overtaken(serial);
}

// Raising the serial makes a Goto further up the stack stop after its callback. _startupDone and
// _locked stay set, so a restart reuses the start value already read, while OnStart can fire
// again.
void TweenCore::ResetProgress() {
    _position = 0.0;
    _complete = false;
    _completedLoops = 0;
    _startFired = false;
    ++_serial;
}

void TweenCore::Rewind() {
    ResetProgress();
    // Before Startup has run there is no start value to put back, so only the progress is reset.
    if (_startupDone && TargetsAlive())
        ApplyCycle(0, 0.0, CallbackMode::None);
}

// Uses the same end tolerance as GotoAny, so a position that must snap to the end never takes the
// short path. A started tween has already run Startup, and a position before the delay is left to
// GotoAny.
bool TweenCore::Steady(double position) const {
    return _startFired && _duration > 0.0 && position >= _delay && !(position > _full - EndTolerance) &&
           !_killed && TargetsAlive();
}

void TweenCore::Goto(double position, CallbackMode mode) {
    if (Steady(position))
        GotoSteady(position, mode);
    else
        GotoAny(position, mode);
}

// GotoAny for a Steady move, with the branches that cannot apply left out.
void TweenCore::GotoSteady(double position, CallbackMode mode) {
    _position = position;
    const std::uint32_t serial = ++_serial;
    int loopIndex = 0;
    double t = 1.0;
    LoopAt(position, loopIndex, t);
    const int before = _completedLoops;
    _completedLoops = loopIndex;
    _complete = false;
    ApplyCycle(loopIndex, t, mode);
    if (_cold && mode == CallbackMode::All && !Overtaken(serial))
        FireProgress(before, loopIndex, serial);
}

// With delay 0.5, duration 2 and several loops, position 5.5 gives 2.5 loops: index 2, t 0.5. An
// exact boundary such as 4.5 gives index 2, t 0, the start of the next loop.
void TweenCore::LoopAt(double position, int& loopIndex, double& t) const {
    const double loops = (position - _delay) * _inverseDuration;
    if (_loops == 1) {
        loopIndex = 0;
        t = loops;
        return;
    }
    // loops >= 0 here, so truncating is flooring (and far cheaper than std::floor without SSE4.1).
    const double n = loops < 1e15 ? static_cast<double>(static_cast<std::int64_t>(loops)) : std::floor(loops);
    loopIndex = static_cast<int>(n);
    t = loops - n;
}

// Needs _cold to exist. One long frame from loop 1 to loop 3 fires OnStepComplete twice; a
// backward move fires none but still runs OnUpdate.
bool TweenCore::FireProgress(int before, int after, std::uint32_t serial) {
    for (int i = before; i < after; ++i)
        if (!Fire(_cold->Calls.OnStepComplete, serial))
            return false;
    if (_cold->Calls.OnUpdate) {
        _cold->Calls.OnUpdate();
        if (Overtaken(serial))
            return false;
    }
    return true;
}

void TweenCore::GotoAny(double position, CallbackMode mode) {
    if (_killed)
        return;
    if (!TargetsAlive()) {
        // Never write to an object that has gone; a top-level tween dies with it.
        if (!_parent)
            Kill(false);
        return;
    }
    const double full = FullDuration();
    // Sums of float frame steps fall a hair short of round durations (3 × 0.1 s < 0.3 s): within a
    // microsecond of the end counts as the end.
    position = position > full - EndTolerance ? full : std::max(position, 0.0);
    const double previous = _position;
    _position = position;
    const std::uint32_t serial = ++_serial;
    const bool all = mode == CallbackMode::All;

    // Returning before _locked is set leaves the timing settings changeable while a top-level
    // tween waits out its first delay.
    if (position < _delay) {
        if (_startupDone && position < previous) {
            // Moved back into the delay (a sequence running backwards): show the start again.
            _complete = false;
            _completedLoops = 0;
            ApplyCycle(0, 0.0, CallbackMode::None);
        }
        return;
    }
    _locked = true;
    if (!_startupDone) {
        _startupDone = true;
        Startup();
        if (Overtaken(serial))
            return;
    }
    if (!_startFired) {
        // Set in each mode, so an OnStart skipped by a silent jump does not fire late on a
        // following frame.
        _startFired = true;
        if (all && _cold && !Fire(_cold->Calls.OnStart, serial))
            return;
    }

    int loopIndex = 0;
    double t = 1.0;
    bool atEnd = false;
    // An instant tween has no progress to divide, so it shows its last loop at t 1: 3 loops give
    // index 2. With endless loops it holds index 0 at t 1 and does not complete.
    if (_duration <= 0.0) {
        atEnd = _loops >= 0;
        loopIndex = std::max(0, _loops - 1);
    } else if (_loops >= 0 && position >= full) {
        // Keeps the last loop at t 1; LoopAt would give the start of a loop past the end.
        atEnd = true;
        loopIndex = _loops - 1;
    } else {
        LoopAt(position, loopIndex, t);
    }
    const int before = _completedLoops;
    // Counting all loops at the end lets the last one fire its OnStepComplete: with 3 loops, going
    // from 2 to 3 fires once.
    const int after = atEnd ? _loops : loopIndex;
    _completedLoops = after;
    if (_complete && !atEnd)
        _complete = false;

    ApplyCycle(loopIndex, t, mode);
    if (Overtaken(serial))
        return;
    if (all && _cold && !FireProgress(before, after, serial))
        return;
    // The flags are set before OnComplete, so a nested Complete returns at once. A Restart from
    // OnComplete makes Fire return false, which spares the restarted tween the auto-kill below.
    // The second Overtaken test does the same for code resumed by ResolveWaiters. Children are not
    // auto-killed, as their sequence may rewind them.
    if (atEnd && !_complete) {
        _complete = true;
        _playing = false;
        if (mode != CallbackMode::None && _cold && !Fire(_cold->Calls.OnComplete, serial))
            return;
        ResolveWaiters();
        if (!_parent && _autoKill && !Overtaken(serial))
            Kill(false);
    }
}

// Yoyo mirrors odd loops before easing, so t 0.25 is eased as 0.75. A sequence gets the uneased t
// and handles the rest in ApplyTimeline.
void TweenCore::ApplyCycle(int loopIndex, double t, CallbackMode mode) {
    if (_loopType == LoopType::Yoyo && (loopIndex & 1))
        t = 1.0 - t;
    if (_isSequence) {
        static_cast<SequenceCore*>(this)->ApplyTimeline(loopIndex, t, mode);
        return;
    }
    const int increments = _loopType == LoopType::Incremental ? loopIndex : 0;
    ApplyValue(EvaluateEase(_ease, static_cast<float>(t)), increments);
}

// Accepts only a tween that has not started and has no parent. Being detached makes the manager
// drop its reference, so the sequence must hold its own.
bool TweenCore::AttachTo(SequenceCore* parent) {
    if (_killed || _parent || _locked || _startupDone)
        return false;
    _parent = parent;
    _detached = true;
    _locked = true;
    _playing = false;
    if (_loops < 0) {
        Log::Warning("tween: a tween with endless loops inside a sequence runs one loop");
        // Set directly because SetLoops refuses once _locked is set; a child needs a finite
        // length.
        _loops = 1;
        UpdateFull();
    }
    if (_manager)
        _manager->MarkDirty();
    return true;
}

Task<void> TweenCore::Wait(const CancellationToken& token, bool killOnCancel) {
    if (_killed || _complete)
        return Task<void>::Completed();
    if (token.IsCancellationRequested()) {
        if (killOnCancel && !_parent)
            Kill(false);
        return Task<void>::FromException(std::make_exception_ptr(OperationCanceledException()));
    }
    Cold& cold = GetCold();
    Waiter waiter{cold.NextWaiterId++, {}, {}};
    Task<void> task = waiter.Source.GetTask();
    if (token.CanBeCanceled()) {
        // The weak pointer keeps a token from prolonging the tween's life, and the id finds the
        // waiter even after the vector has moved its elements.
        std::weak_ptr<TweenCore> weak = weak_from_this();
        const std::uint64_t id = waiter.Id;
        waiter.Registration = token.Register([weak, id, killOnCancel] {
            if (auto self = weak.lock())
                self->CancelWaiter(id, killOnCancel);
        });
    }
    cold.Waiters.push_back(std::move(waiter));
    return task;
}

void TweenCore::CancelWaiter(std::uint64_t id, bool kill) {
    if (!_cold)
        return;
    auto& waiters = _cold->Waiters;
    auto it = std::find_if(waiters.begin(), waiters.end(), [id](const Waiter& w) { return w.Id == id; });
    if (it == waiters.end())
        return;
    // Taken out before Kill, whose ResolveWaiters would otherwise end this task normally instead
    // of as cancelled. Other waiters on the tween do end normally.
    Waiter waiter = std::move(*it);
    waiters.erase(it);
    if (kill && !_parent)
        Kill(false);
    waiter.Source.TrySetCanceled();
}

void TweenCore::ResolveWaiters() {
    if (!_cold || _cold->Waiters.empty())
        return;
    // Resuming an awaiter may add waiters or kill this tween: finish the ones taken out first.
    auto waiters = std::move(_cold->Waiters);
    _cold->Waiters.clear();
    for (auto& w : waiters) {
        w.Registration.Dispose();
        w.Source.TrySetResult();
    }
}

} // namespace Engine::Detail
