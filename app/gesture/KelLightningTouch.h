#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"

class PointerEventTrigger;

// Turns the pointer events on its own object into down, press (held), up, flick and drag-direction
// streams. Each Enable call adds one more subscription for the component's life.
class KelLightningTouch : public Engine::Component {
public:
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

    bool IsPointerDown = false;

    float PressTimeThreshold() const { return _pressTimeThreshold; }
    void SetPressTimeThreshold(float v) { _pressTimeThreshold = v; }
    float FlickTimeThreshold() const { return _flickTimeThreshold; }
    void SetFlickTimeThreshold(float v) { _flickTimeThreshold = v; }
    float FlickDistThreshold() const { return _flickDistThreshold; }
    void SetFlickDistThreshold(float v) { _flickDistThreshold = v; }
    float DragDistThreshold() const { return _dragDistThreshold; }
    void SetDragDistThreshold(float v) { _dragDistThreshold = v; }

    void EnableOnDown();
    void EnableTouchUp();
    // Needs EnableOnDown too: the down supplies the flick's start point and time.
    void EnableFlick();
    void EnableDrag();

    Engine::Rx::Observable<Engine::Unit> OnDown() const { return _onDown; }
    Engine::Rx::Observable<Engine::Unit> OnPress() const { return _onPress; }
    Engine::Rx::Observable<Engine::Unit> OnUp() const { return _onUp; }
    Engine::Rx::Observable<Direction> OnFlick() const { return _onFlick; }
    Engine::Rx::Observable<Direction> OnDrag() const { return _onDrag; }

    // A flick from its start point to `end`: the longer axis decides, and it must move more than the
    // threshold (a tie goes to the vertical axis).
    static std::optional<Direction> FlickDirection(const glm::vec2& begin, const glm::vec2& end,
                                                   float threshold);
    // The direction of a drag's starting movement: the axes that move more than the threshold, the larger
    // one when both do; equal amounts give none.
    static std::optional<Direction> DragDirection(const glm::vec2& delta, float threshold);

protected:
    void Awake() override;
    void Update() override;

private:
    PointerEventTrigger& Trigger();

    float _pressTimeThreshold = 0.03f;
    float _flickTimeThreshold = 0.2f;
    float _flickDistThreshold = 5.0f;
    float _dragDistThreshold = 5.0f;
    Engine::Rx::Subject<Engine::Unit> _onDown, _onPress, _onUp;
    Engine::Rx::Subject<Direction> _onFlick, _onDrag;
    glm::vec2 _beginPos{0.0f};
    double _beginTime = 0.0;
    float _pointerDownTime = 0.0f;
    bool _pressEventFired = false;
    Engine::WeakRef<PointerEventTrigger> _eventTrigger;
};
