/*
 * Turns raw pointer, key and text changes into the input state that one frame reads. Changes wait
 * in a queue of groups, one group per coming frame; live input joins the front group, while
 * scripted input is appended behind all groups already waiting. EarlyUpdate clears the per-frame
 * results, applies exactly one group in arrival order, then derives the touch list from the
 * pointer states. Held pointers and keys carry over between frames, so a release has to arrive as
 * a change of its own.
 */
#include "engine/input/Input.h"

namespace Engine {

namespace {
bool ValidPointer(int id) {
    // Ids index the fixed pointer array, so only 0 to 9 pass; Apply does no check of its own.
    return id >= 0 && id < InputSystem::MaxPointers;
}
} // namespace

void InputSystem::QueuePointer(PointerPhase phase, int pointerId, const glm::vec2& position) {
    if (!ValidPointer(pointerId))
        return;
    // Joining the front group keeps live input from waiting behind a script that still has frames
    // to play.
    if (_queue.empty())
        _queue.emplace_back();
    _queue.front().push_back(Raw::OfPointer(phase, pointerId, position));
}

void InputSystem::QueueKey(KeyCode key, bool down) {
    // Count is also the size of the key arrays, so as an index it would be one past the end.
    if (key == KeyCode::None || key == KeyCode::Count)
        return;
    if (_queue.empty())
        _queue.emplace_back();
    _queue.front().push_back(Raw::OfKey(key, down));
}

void InputSystem::QueueText(std::string utf8) {
    if (_queue.empty())
        _queue.emplace_back();
    Raw r;
    r.What = Raw::TextInput;
    r.Utf8 = std::move(utf8);
    _queue.front().push_back(std::move(r));
}

void InputSystem::QueueMousePosition(const glm::vec2& position) {
    if (_queue.empty())
        _queue.emplace_back();
    Raw r = Raw::OfPointer(PointerPhase::Move, 0, position);
    // The different kind makes Apply move only the mouse position, with no pointer event and no
    // change to pointer 0.
    r.What = Raw::HoverMove;
    _queue.front().push_back(std::move(r));
}

void InputSystem::Schedule(size_t frameOffset, Raw raw) {
    while (_queue.size() <= frameOffset)
        _queue.emplace_back();
    _queue[frameOffset].push_back(std::move(raw));
}

void InputSystem::SimulateTap(const glm::vec2& position, int pointerId) {
    if (!ValidPointer(pointerId))
        return;
    // Starting past the last group plays scripts one after another: with two groups waiting, Down
    // lands in group 2 and Up in group 3.
    size_t start = _queue.size();
    Schedule(start, Raw::OfPointer(PointerPhase::Down, pointerId, position));
    Schedule(start + 1, Raw::OfPointer(PointerPhase::Up, pointerId, position));
}

void InputSystem::SimulateDrag(const glm::vec2& from, const glm::vec2& to, int steps, int pointerId) {
    if (!ValidPointer(pointerId))
        return;
    steps = steps < 1 ? 1 : steps;
    size_t start = _queue.size();
    Schedule(start, Raw::OfPointer(PointerPhase::Down, pointerId, from));
    for (int i = 1; i <= steps; ++i) {
        // The last step gives exactly 1 as the fraction. From x 0 to 100 in 5 steps, the moves are
        // at 20, 40, 60, 80 and 100, and Up follows one frame later.
        glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        Schedule(start + static_cast<size_t>(i), Raw::OfPointer(PointerPhase::Move, pointerId, p));
    }
    Schedule(start + static_cast<size_t>(steps) + 1, Raw::OfPointer(PointerPhase::Up, pointerId, to));
}

void InputSystem::SimulateKeyPress(KeyCode key) {
    size_t start = _queue.size();
    Schedule(start, Raw::OfKey(key, true));
    Schedule(start + 1, Raw::OfKey(key, false));
}

bool InputSystem::HasPendingInput() const {
    for (auto& group : _queue)
        if (!group.empty())
            return true;
    return false;
}

void InputSystem::EarlyUpdate() {
    _frameEvents.clear();
    _text.clear();
    _keysDown.fill(false);
    _keysUp.fill(false);
    _anyKeyDown = false;
    _mouseDown = _mouseUp = false;
    for (auto& p : _pointers) {
        p.WentDown = p.WentUp = p.Cancelled = false;
        // Touch deltas are measured from here, so this must run before the group moves the
        // pointer.
        p.FrameStart = p.Position;
    }
    if (!_queue.empty()) {
        std::vector<Raw> group = std::move(_queue.front());
        _queue.pop_front();
        for (const Raw& raw : group)
            Apply(raw);
    }

    _touches.clear();
    for (int id = 0; id < MaxPointers; ++id) {
        const PointerState& p = _pointers[static_cast<size_t>(id)];
        if (!p.Down && !p.WentUp)
            continue;
        Touch t{id, p.Position, p.Position - p.FrameStart, TouchPhase::Stationary};
        // The release is tested first, so a press and release within one group reads as Ended, not
        // Began.
        if (p.WentUp)
            t.Phase = p.Cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        else if (p.WentDown)
            t.Phase = TouchPhase::Began;
        else if (t.DeltaPosition != glm::vec2(0.0f))
            t.Phase = TouchPhase::Moved;
        if (p.WentDown)
            t.DeltaPosition = glm::vec2(0.0f);
        _touches.push_back(t);
    }
}

void InputSystem::Apply(const Raw& raw) {
    switch (raw.What) {
    case Raw::PointerChange: {
        const PointerEvent& e = raw.Pointer;
        PointerState& p = _pointers[static_cast<size_t>(e.PointerId)];
        if (e.Phase == PointerPhase::Down) {
            // The Cancel carries the old position, so listeners see the first press end before the
            // new one begins.
            if (p.Down) // a second down without an up: close the first press
                _frameEvents.push_back(PointerEvent{PointerPhase::Cancel, e.PointerId, p.Position});
            p.Down = true;
            p.WentDown = true;
            p.FrameStart = e.Position;
        } else if (!p.Down) {
            return; // moves and ups of a pointer that is not down
        } else if (e.Phase == PointerPhase::Up || e.Phase == PointerPhase::Cancel) {
            p.Down = false;
            p.WentUp = true;
            p.Cancelled = e.Phase == PointerPhase::Cancel;
        }
        p.Position = e.Position;
        if (e.PointerId == 0) {
            _mousePosition = e.Position;
            // Or-ing keeps both edges when one group holds a press and a release.
            _mouseDown |= e.Phase == PointerPhase::Down;
            _mouseUp |= e.Phase == PointerPhase::Up || e.Phase == PointerPhase::Cancel;
        }
        _frameEvents.push_back(e);
        break;
    }
    case Raw::HoverMove:
        _mousePosition = raw.Pointer.Position;
        break;
    case Raw::KeyChange: {
        size_t k = Index(raw.Key);
        // Only a real change sets an edge, so a repeated down from a held key does not count as a
        // new press.
        if (raw.Down && !_keys[k]) {
            _keysDown[k] = true;
            _anyKeyDown = true;
        }
        if (!raw.Down && _keys[k])
            _keysUp[k] = true;
        _keys[k] = raw.Down;
        break;
    }
    case Raw::TextInput:
        _text += raw.Utf8;
        break;
    }
}

void InputSystem::OnPause(bool paused) {
    if (!paused)
        return;
    for (int id = 0; id < MaxPointers; ++id)
        if (_pointers[static_cast<size_t>(id)].Down)
            QueuePointer(PointerPhase::Cancel, id, _pointers[static_cast<size_t>(id)].Position);
}

} // namespace Engine
