/*
 * Builds a timeline of child tweens and callbacks, then plays it by moving one head along it. The
 * building calls pass CanChange, place an item and stretch the duration to cover it. Startup sorts
 * the items by start time, and MoveHead depends on that order. ApplyTimeline turns loop and time
 * into a head position, and MoveHead hands the items in reach to MoveItem. Running an item can set
 * off code that moves this same sequence, so the serial taken at the start is checked afterwards
 * and an overtaken move stops.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine::Detail {

SequenceCore::SequenceCore() : TweenCore(true, 0.0) {}
SequenceCore::~SequenceCore() = default;

bool SequenceCore::CanChange(const char* what) const {
    if (IsKilled())
        return false;
    if (Locked()) {
        Log::Warning(std::string("tween: cannot ") + what +
                     " a sequence that has started or sits in another sequence; build it first");
        return false;
    }
    return true;
}

bool SequenceCore::Add(double start, std::shared_ptr<TweenCore> child) {
    if (!CanChange("add to"))
        return false;
    if (!child || child.get() == this || !child->AttachTo(this)) {
        Log::Warning(
            "tween: only a fresh tween (not started, killed or in another sequence) can join a sequence");
        return false;
    }
    start = std::max(0.0, start);
    // Read before the push, which moves child away and leaves it null.
    const double full = child->FullDuration();
    _items.push_back({start, full, std::move(child), {}});
    SetDuration(std::max(Duration(), start + full));
    _lastStart = start;
    return true;
}

bool SequenceCore::Append(std::shared_ptr<TweenCore> child) {
    return Add(Duration(), std::move(child));
}
bool SequenceCore::Join(std::shared_ptr<TweenCore> child) {
    return Add(_lastStart, std::move(child));
}
bool SequenceCore::Insert(double time, std::shared_ptr<TweenCore> child) {
    return Add(time, std::move(child));
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("add an interval to"))
        return;
    // Taken before the duration grows, so a Join after an interval starts together with the
    // interval: from length 2, an interval of 1 makes Join start at 2 and Append at 3.
    _lastStart = Duration();
    SetDuration(Duration() + std::max(0.0, seconds));
}

void SequenceCore::AppendCallback(std::function<void()> fn) {
    InsertCallback(Duration(), std::move(fn));
}

void SequenceCore::InsertCallback(double time, std::function<void()> fn) {
    if (!CanChange("add a callback to"))
        return;
    time = std::max(0.0, time);
    _items.push_back({time, 0.0, nullptr, std::move(fn)});
    SetDuration(std::max(Duration(), time));
    _lastStart = time;
}

void SequenceCore::Startup() {
    // Start order, ties in the order of adding (a callback appended after a move runs before the next move).
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.Start < b.Start; });
}

void SequenceCore::KillChildren() {
    for (auto& item : _items) {
        if (!item.Tween || item.Tween->_killed)
            continue;
        item.Tween->MarkKilled();
        item.Tween->ResolveWaiters();
    }
}

// Goes backwards so that, when several children change the same value, the earliest one restores
// its start value last. Children that never started have nothing to put back.
void SequenceCore::RewindChildren() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->Tween && it->Tween->_startupDone)
            it->Tween->Rewind();
}

void SequenceCore::Rewind() {
    ResetProgress();
    RewindChildren();
    // Below every start time, so items at 0 count as crossed on the next run.
    _head = -1.0;
    _headLoop = 0;
}

void SequenceCore::ApplyTimeline(int loopIndex, double t, CallbackMode mode) {
    const std::uint32_t serial = Serial();
    double progress = t;
    if (t <= 0.0)
        progress = 0.0;
    else if (t >= 1.0)
        progress = 1.0;
    else if (GetEase() != Ease::Linear)
        progress = EvaluateEase(GetEase(), static_cast<float>(t));
    const double head = progress * Duration();

    if (loopIndex > _headLoop) {
        if (GetLoopType() == LoopType::Yoyo) {
            // Finish the leg under way; the head then turns round.
            MoveHead((_headLoop & 1) ? 0.0 : Duration(), mode);
        } else {
            // Restart (and Incremental, which a sequence runs as Restart): finish, then rewind everything.
            MoveHead(Duration(), mode);
            if (Overtaken(serial))
                return;
            RewindChildren();
            _head = -1.0;
        }
        if (Overtaken(serial))
            return;
    }
    _headLoop = loopIndex;
    MoveHead(head, mode);
}

void SequenceCore::MoveHead(double to, CallbackMode mode) {
    const std::uint32_t serial = Serial();
    const double from = _head;
    // Stored before any item runs, so a callback that moves the sequence again starts from the new
    // head and its result is not overwritten.
    _head = to;
    if (to >= from) {
        for (auto& item : _items) {
            if (item.Start > to)
                break;
            if (!MoveItem(item, from, to, mode, serial))
                return;
        }
        return;
    }
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->Start <= from && !MoveItem(*it, from, to, mode, serial))
            return;
}

bool SequenceCore::MoveItem(Item& item, double from, double to, CallbackMode mode, std::uint32_t serial) {
    const bool forward = to >= from;
    const bool all = mode == CallbackMode::All;
    if (!item.Tween) {
        // A move covers the range above its lower end, up to and including its upper end. Going
        // from 1 to 2 fires a callback at 2, going on to 3 does not repeat it, and on the way back
        // it fires only once the head drops below 2.
        const bool crossed = forward ? item.Start > from : item.Start > to;
        return !(all && crossed) || Fire(item.Callback, serial);
    }
    TweenCore& child = *item.Tween;
    const double local = std::clamp(to - item.Start, 0.0, item.Full);
    if (!forward && !child._startupDone)
        return true; // never reached: nothing to undo
    if (forward && child._complete && local >= item.Full)
        return true;
    // An exact comparison is enough because clamping gives the same end value each time the head
    // is past the child. A child not yet started goes on even at 0, so that it does start.
    if (child._startupDone && local == child._position)
        return true;
    child.Goto(local, all ? CallbackMode::All : CallbackMode::None);
    return !Overtaken(serial);
}

} // namespace Engine::Detail
