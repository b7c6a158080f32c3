#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Object;

// A weak handle to a tween or a sequence, held by game code across frames. Everything done through the
// handle of a tween that has been killed (or of no tween at all) does nothing and reads as inactive.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}

    // Not killed. A finished tween kept by SetAutoKill(false) stays active until killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float TimeScale() const;

    // Stops the tween where it is and drops it; no completion runs (with complete=true it first jumps to its
    // end as Complete() does). OnKill runs.
    void Kill(bool complete = false) const;
    // Jumps to the end and runs OnComplete once. withCallbacks also runs every callback passed on the way
    // (a sequence's steps, its children's callbacks); without, they are skipped. Endless loops have no end
    // and ignore it.
    void Complete(bool withCallbacks = false) const;
    // Ends when the tween completes or is killed (at once for a dead handle). Cancelling the token kills the
    // tween unless killOnCancel is false, and ends the task as cancelled.
    Task<void> WaitAsync(CancellationToken token = {}, bool killOnCancel = true) const;

    // Forgets the tween (the handle becomes empty; the tween runs on).
    void Reset() { _core.reset(); }
    const std::weak_ptr<Detail::TweenCore>& Weak() const { return _core; }

protected:
    std::shared_ptr<Detail::TweenCore> Lock() const { return _core.lock(); }
    std::weak_ptr<Detail::TweenCore> _core;
};

// Chainable settings shared by tweens and sequences; each returns the handle it was called on.
template <typename Self> class TweenOps : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self& SetEase(Ease ease) {
        return Do([&](auto& c) { c.SetEase(ease); });
    }
    // loops -1 repeats without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&](auto& c) { c.SetLoops(loops, type); });
    }
    Self& SetDelay(float seconds) {
        return Do([&](auto& c) { c.SetDelay(seconds); });
    }
    // The end value is an offset from the start value read when the tween starts.
    Self& SetRelative(bool relative = true) {
        return Do([&](auto& c) { c.SetRelative(relative); });
    }
    Self& SetAutoKill(bool autoKill) {
        return Do([&](auto& c) { c.SetAutoKill(autoKill); });
    }
    // The tween is killed when this object (or component) is destroyed.
    Self& SetLink(const Object* obj) {
        return Do([&](auto& c) { c.SetLink(obj); });
    }
    // Runs on unscaled frame time.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        return Do([&](auto& c) { c.SetIgnoreTimeScale(ignore); });
    }
    Self& SetTimeScale(float scale) {
        return Do([&](auto& c) { c.SetTimeScale(scale); });
    }

    // When the tween first runs, after its delay.
    Self& OnStart(std::function<void()> fn) {
        return Do([&](auto& c) { c.GetCallbacks().OnStart = std::move(fn); });
    }
    // After each frame's new value.
    Self& OnUpdate(std::function<void()> fn) {
        return Do([&](auto& c) { c.GetCallbacks().OnUpdate = std::move(fn); });
    }
    // At the end of each loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Do([&](auto& c) { c.GetCallbacks().OnStepComplete = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Do([&](auto& c) { c.GetCallbacks().OnComplete = std::move(fn); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Do([&](auto& c) { c.GetCallbacks().OnKill = std::move(fn); });
    }

    Self& Play() {
        return Do([](auto& c) { c.Play(); });
    }
    Self& Pause() {
        return Do([](auto& c) { c.Pause(); });
    }
    // Back to the start (delay included) and playing.
    Self& Restart() {
        return Do([](auto& c) { c.Restart(); });
    }

private:
    template <typename F> Self& Do(F&& f) {
        if (auto core = Lock(); core && !core->IsKilled())
            f(*core);
        return static_cast<Self&>(*this);
    }
};

class Tween final : public TweenOps<Tween> {
public:
    using TweenOps::TweenOps;
    Tween() = default;
    Tween(const TweenRef& other) : TweenOps(other.Weak()) {}
};

// A timeline of tweens and callbacks. Build it before it first runs (made paused under the game's
// auto-play setting: call Play when built).
class Sequence final : public TweenOps<Sequence> {
public:
    using TweenOps::TweenOps;
    Sequence() = default;

    // At the end of the timeline so far.
    Sequence& Append(const TweenRef& tween);
    // At the start of the last item added.
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(float time, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);
};

} // namespace Engine
