#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::Detail {

// A timeline of child tweens and callbacks placed at start times; it owns its children. Its normalised time
// moves a play head over the timeline, and every child the head reaches is moved to the matching point of
// its own timeline, in start order (backwards in reverse order), so values set by an earlier step are the
// start values of a later one. Children and callbacks can be added until the sequence first runs.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    bool Append(std::shared_ptr<TweenCore> child);
    // At the start time of the last item added (0 when empty).
    bool Join(std::shared_ptr<TweenCore> child);
    bool Insert(double time, std::shared_ptr<TweenCore> child);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(double time, std::function<void()> fn);

    void Rewind() override;
    void KillChildren();
    // Moves the head to normalised time t of loop loopIndex (called by the time driver).
    void ApplyTimeline(int loopIndex, double t, CallbackMode mode);

protected:
    void Startup() override;

private:
    struct Item {
        double Start;
        double Full; // the child's whole length; 0 for a callback
        std::shared_ptr<TweenCore> Tween;
        std::function<void()> Callback;
    };
    bool CanChange(const char* what) const;
    bool Add(double start, std::shared_ptr<TweenCore> child);
    void MoveHead(double to, CallbackMode mode);
    // One item for a head going from `from` to `to`; false when the sequence was overtaken meanwhile.
    bool MoveItem(Item& item, double from, double to, CallbackMode mode, std::uint32_t serial);
    void RewindChildren();

    std::vector<Item> _items;
    double _lastStart = 0.0;
    double _head = -1.0; // before the start until the first move, so items at 0 are reached
    int _headLoop = 0;
};

} // namespace Engine::Detail
