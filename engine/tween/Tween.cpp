/*
 * Forwards each handle call to the tween core behind a weak pointer, locked just for that call, so
 * holding a handle does not keep a tween alive. When the core is gone, queries return a default
 * and commands do nothing. Sequence building goes through WithSequence, which also checks the kind
 * of core, and returns the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceCore.h"

namespace Engine {

bool TweenRef::IsActive() const {
    auto core = Lock();
    return core && !core->IsKilled();
}

bool TweenRef::IsPlaying() const {
    auto core = Lock();
    return core && core->IsPlaying();
}

// The complete flag outlives a kill, so the kill test is needed: a tween auto-killed on finishing
// reads false here even if its core is still held somewhere.
bool TweenRef::IsComplete() const {
    auto core = Lock();
    return core && !core->IsKilled() && core->IsComplete();
}

float TweenRef::TimeScale() const {
    auto core = Lock();
    return core ? core->TimeScale() : 1.0f;
}

void TweenRef::Kill(bool complete) const {
    if (auto core = Lock())
        core->Kill(complete);
}

void TweenRef::Complete(bool withCallbacks) const {
    if (auto core = Lock())
        core->Complete(withCallbacks);
}

Task<void> TweenRef::WaitAsync(CancellationToken token, bool killOnCancel) const {
    auto core = Lock();
    if (!core)
        return Task<void>::Completed();
    return core->Wait(token, killOnCancel);
}

namespace {
// The IsSequence test makes the static_cast valid; for an expired handle or another kind of core,
// f is not run.
template <typename F> void WithSequence(const Sequence& seq, F&& f) {
    if (auto core = seq.Weak().lock(); core && core->IsSequence())
        f(static_cast<Detail::SequenceCore&>(*core));
}
} // namespace

Sequence& Sequence::Append(const TweenRef& tween) {
    WithSequence(*this, [&](auto& s) { s.Append(tween.Weak().lock()); });
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    WithSequence(*this, [&](auto& s) { s.Join(tween.Weak().lock()); });
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenRef& tween) {
    WithSequence(*this, [&](auto& s) { s.Insert(time, tween.Weak().lock()); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    WithSequence(*this, [&](auto& s) { s.AppendInterval(seconds); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    WithSequence(*this, [&](auto& s) { s.AppendCallback(std::move(fn)); });
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    WithSequence(*this, [&](auto& s) { s.InsertCallback(time, std::move(fn)); });
    return *this;
}

} // namespace Engine
