#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/input/KeyCode.h"

namespace Engine {

enum class PointerPhase { Down, Move, Up, Cancel };

// One pointer change: a mouse's primary button or one finger. Positions are screen pixels with the origin
// at the bottom-left and y up, like every screen point of the engine.
struct PointerEvent {
    PointerPhase Phase = PointerPhase::Down;
    int PointerId = 0;
    glm::vec2 Position{0.0f};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A pointer that is down, or went up, this frame.
struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

// The player's input as frames see it. Backends and tests queue raw changes at any time; the start of
// the next frame (EarlyUpdate, first in the frame order) turns them into that frame's pointer events, touch
// list, keys and text. Scripted input (taps, drags, key presses) spreads over coming frames.
// Reached through Runtime::GetSystem<InputSystem>().
class InputSystem : public System {
public:
    // Raw changes, applied at the start of the next frame. Pointer ids are small numbers (0 the first
    // finger or the mouse).
    void QueuePointer(PointerPhase phase, int pointerId, const glm::vec2& position);
    void QueueKey(KeyCode key, bool down);
    void QueueText(std::string utf8);
    // The mouse moved without a button down (hover).
    void QueueMousePosition(const glm::vec2& position);

    // Scripted input: a tap goes down in the next frame and up in the one after; a drag goes down, moves in
    // `steps` frames to `to` and goes up in the frame after; a key press is down for one frame.
    void SimulateTap(const glm::vec2& position, int pointerId = 0);
    void SimulateDrag(const glm::vec2& from, const glm::vec2& to, int steps = 5, int pointerId = 0);
    void SimulateKeyPress(KeyCode key);
    bool HasPendingInput() const;

    const std::vector<PointerEvent>& PointerEvents() const { return _frameEvents; }
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Pointer 0 (the mouse's primary button or the first finger).
    bool GetMouseButton() const { return _pointers[0].Down; }
    bool GetMouseButtonDown() const { return _mouseDown; }
    bool GetMouseButtonUp() const { return _mouseUp; }
    glm::vec2 MousePosition() const { return _mousePosition; }

    bool GetKey(KeyCode key) const { return _keys[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return _keysDown[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return _keysUp[Index(key)]; }
    bool AnyKeyDown() const { return _anyKeyDown; }
    // Text typed this frame (UTF-8).
    const std::string& InputString() const { return _text; }

    // Applies the changes queued for this frame.
    void EarlyUpdate() override;
    // Pointers held while the app goes to the background are cancelled.
    void OnPause(bool paused) override;

    static constexpr int MaxPointers = 10;

private:
    struct Raw {
        enum Kind { PointerChange, KeyChange, TextInput, HoverMove } What = PointerChange;
        PointerEvent Pointer;
        KeyCode Key = KeyCode::None;
        bool Down = false;
        std::string Utf8;

        static Raw OfPointer(PointerPhase phase, int id, const glm::vec2& p) {
            Raw r;
            r.Pointer = PointerEvent{phase, id, p};
            return r;
        }
        static Raw OfKey(KeyCode key, bool down) {
            Raw r;
            r.What = KeyChange;
            r.Key = key;
            r.Down = down;
            return r;
        }
    };
    struct PointerState {
        bool Down = false;
        glm::vec2 Position{0.0f};
        glm::vec2 FrameStart{0.0f};
        bool WentDown = false, WentUp = false, Cancelled = false;
    };
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    void Schedule(size_t frameOffset, Raw raw);
    void Apply(const Raw& raw);

    std::deque<std::vector<Raw>> _queue; // [0] is applied at the next frame start
    std::vector<PointerEvent> _frameEvents;
    std::vector<Touch> _touches;
    std::array<PointerState, MaxPointers> _pointers{};
    bool _mouseDown = false, _mouseUp = false;
    glm::vec2 _mousePosition{0.0f};
    static constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);
    std::array<bool, KeyCount> _keys{}, _keysDown{}, _keysUp{};
    bool _anyKeyDown = false;
    std::string _text;
};

} // namespace Engine
