/*
 * Runs coroutines step by step on behalf of components. Start takes the handle over from the
 * Routine into a record, and Step resumes the innermost child, whose next wait leaves a predicate
 * in its promise for later frames to ask. Stopping only marks a record. Sweep frees marked frames,
 * and only while _running is zero, since a sequence may stop itself from inside its own body.
 */
#include "engine/async/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

Detail::RoutineWait Detail::MakeWait(WaitForFrames w) {
    // At least one frame passes: a count of 0 or 1 asked for in frame 10 gives 11, so the wait
    // holds through frame 10 and ends in frame 11.
    long long until = Time::Frame() + std::max(1, w.Frames);
    return {[until] { return Time::Frame() < until; }};
}

Detail::RoutineWait Detail::MakeWait(WaitForSeconds w) {
    double until = Time::Now() + w.Seconds;
    // A small tolerance keeps sums of fixed frame steps from missing their frame.
    return {[until] { return Time::Now() + 1e-7 < until; }};
}

RoutineRunner::RoutineRunner() {
    Runtime::Current().GetWorld().AddDestroyListener([this](Component* c) { OnComponentDestroyed(c); });
}

RoutineRunner::~RoutineRunner() {
    for (auto& r : _records)
        if (r.Root)
            r.Root.destroy();
    _records.clear();
}

// A refused start returns id 0, and the unreleased routine then destroys its own frame. A null
// owner is allowed.
RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.Valid())
        return {};
    if (owner && !owner->GetGameObject().ActiveInHierarchy()) {
        Log::Warning("a step sequence cannot start on the inactive object " + owner->GetGameObject().Path());
        return {};
    }
    Record r{_nextId++, owner, owner ? owner->Life() : LifeRef{}, routine.Release()};
    auto id = r.Id;
    _records.push_back(r);
    // The sequence runs at once up to its first wait.
    Step(_records.back());
    Sweep();
    return {id};
}

bool RoutineRunner::OwnerGone(const Record& r) const {
    if (!r.Owner)
        return false;
    // Life is tested before the raw Owner pointer is used, as that pointer may dangle.
    // Deactivation counts as gone too, so Update ends the sequence for good instead of pausing it.
    if (!IsAlive(r.OwnerLife))
        return true;
    return r.Owner->IsDestroying() || !r.Owner->GetGameObject().ActiveInHierarchy();
}

void RoutineRunner::Step(Record& rec) {
    // Copy what we need: the vector may grow while the sequence runs.
    auto id = rec.Id;
    Routine::Handle root = rec.Root;
    Routine::Handle h = root;
    // If A awaits B and B awaits C, only C holds the current wait, so C is the frame to ask and
    // resume.
    while (h.promise().Child)
        h = h.promise().Child;
    auto& p = h.promise();
    if (p.KeepWaiting) {
        if (p.KeepWaiting())
            return;
        // Cleared before resuming, because the resumed code may store its next wait in this same
        // slot.
        p.KeepWaiting = nullptr;
    }
    // A counter rather than a flag, since a running sequence may call Start, which steps another
    // one inside this resume.
    ++_running;
    h.resume();
    --_running;
    if (root.done()) {
        // Looked up again by id because rec may no longer refer to this record. Only the root's
        // error is read: a child's error is rethrown into its parent.
        auto it = std::find_if(_records.begin(), _records.end(), [id](auto& r) { return r.Id == id; });
        if (it != _records.end()) {
            if (auto err = root.promise().Error) {
                try {
                    std::rethrow_exception(err);
                } catch (const std::exception& e) {
                    Log::Error(std::string("step sequence failed: ") + e.what());
                } catch (...) {
                    Log::Error("step sequence failed");
                }
            }
            it->Stopped = true;
        }
    }
}

void RoutineRunner::Update() {
    // Sequences started during the walk wait for the next frame.
    const size_t count = _records.size();
    for (size_t i = 0; i < count && i < _records.size(); ++i) {
        if (_records[i].Stopped)
            continue;
        if (OwnerGone(_records[i])) {
            _records[i].Stopped = true;
            continue;
        }
        Step(_records[i]);
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    if (_running > 0)
        return; // a sequence is executing: its frame cannot be freed under it
    for (size_t i = 0; i < _records.size();) {
        if (_records[i].Stopped) {
            auto root = _records[i].Root;
            _records.erase(_records.begin() + static_cast<long>(i));
            // Destroying the root also frees a child it still awaits, through the promise
            // destructor.
            if (root)
                root.destroy();
        } else {
            ++i;
        }
    }
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    for (auto& r : _records)
        if (r.Id == handle.Id)
            r.Stopped = true;
    Sweep();
}

void RoutineRunner::StopAll(Component* owner) {
    // A null owner matches every sequence started without one.
    for (auto& r : _records)
        if (r.Owner == owner)
            r.Stopped = true;
    Sweep();
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    for (auto& r : _records)
        if (r.Id == handle.Id)
            return !r.Stopped;
    return false;
}

void RoutineRunner::OnComponentDestroyed(Component* comp) {
    StopAll(comp);
}

} // namespace Engine
