/*
 * Recognises gestures from pointer down, up and begin-drag events, and times a held press in
 * Update. The Enable methods subscribe to one shared PointerEventTrigger and work on common state.
 * The down handler stores the start point and time and arms the press timer; the up handler stops
 * it and allows the next press to fire.
 */
#include "app/gesture/KelLightningTouch.h"

#include <cmath>

#include "app/gesture/PointerEventTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"

using Engine::PointerEventData;

void KelLightningTouch::Awake() {
    Trigger();
}

PointerEventTrigger& KelLightningTouch::Trigger() {
    if (auto* trigger = _eventTrigger.Get())
        return *trigger;
    // A trigger already on the object is reused; one is added only when none is found, so the
    // reference returned is to a live component.
    auto* trigger = GetComponent<PointerEventTrigger>();
    if (!trigger)
        trigger = GetGameObject().AddComponent<PointerEventTrigger>();
    _eventTrigger = Engine::RefOf(trigger);
    return *trigger;
}

void KelLightningTouch::EnableOnDown() {
    Trigger()
        .OnPointerDownAsObservable()
        .Subscribe([this](const PointerEventData& data) {
            _beginPos = data.Position;
            _beginTime = Engine::Time::UnscaledNow();
            IsPointerDown = true;
            _onDown.OnNext();
        })
        .AddTo(this);
}

void KelLightningTouch::EnableTouchUp() {
    Trigger()
        .OnPointerUpAsObservable()
        .Subscribe([this](const PointerEventData&) {
            IsPointerDown = false;
            _pressEventFired = false;
            _onUp.OnNext();
        })
        .AddTo(this);
}

void KelLightningTouch::EnableFlick() {
    Trigger()
        .OnPointerUpAsObservable()
        .Subscribe([this](const PointerEventData& data) {
            // With the default limit of 0.2 seconds, a release after 0.25 seconds is no flick.
            if (Engine::Time::UnscaledNow() - _beginTime > _flickTimeThreshold)
                return;
            if (auto dir = FlickDirection(_beginPos, data.Position, _flickDistThreshold))
                _onFlick.OnNext(*dir);
        })
        .AddTo(this);
}

void KelLightningTouch::EnableDrag() {
    Trigger()
        .OnBeginDragAsObservable()
        .Subscribe([this](const PointerEventData& data) {
            if (auto dir = DragDirection(data.Delta, _dragDistThreshold))
                _onDrag.OnNext(*dir);
        })
        .AddTo(this);
}

void KelLightningTouch::Update() {
    if (!IsPointerDown || _pressEventFired)
        return;
    // Only a fired press resets the time, so a hold released early counts toward the next one.
    _pointerDownTime += Engine::Time::Delta();
    // With the default 0.03 and frames of 0.016 seconds, a sum starting from zero reaches 0.016,
    // then 0.032, and fires on the second frame.
    if (_pointerDownTime > _pressTimeThreshold) {
        _pointerDownTime = 0.0f;
        _pressEventFired = true;
        _onPress.OnNext();
    }
}

std::optional<KelLightningTouch::Direction>
KelLightningTouch::FlickDirection(const glm::vec2& begin, const glm::vec2& end, float threshold) {
    // Begin minus end, so a positive dx is a move to the left. From (100, 50) to (60, 55) dx is 40
    // and dy is -5, which gives Left for a threshold of 5.
    float dx = begin.x - end.x, dy = begin.y - end.y;
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx) > threshold)
            return dx > 0 ? Direction::Left : Direction::Right;
        return std::nullopt;
    }
    if (std::abs(dy) > threshold)
        return dy > 0 ? Direction::Down : Direction::Up;
    return std::nullopt;
}

std::optional<KelLightningTouch::Direction> KelLightningTouch::DragDirection(const glm::vec2& delta,
                                                                             float threshold) {
    // For a threshold of 5, (8, 2) passes on x alone and gives Right, while (8, -12) passes on
    // both and the larger y gives Down.
    bool x = std::abs(delta.x) > threshold, y = std::abs(delta.y) > threshold;
    if (x && y) {
        if (std::abs(delta.x) == std::abs(delta.y))
            return std::nullopt;
        x = std::abs(delta.x) > std::abs(delta.y);
        y = !x;
    }
    if (x)
        return delta.x > 0 ? Direction::Right : Direction::Left;
    if (y)
        return delta.y > 0 ? Direction::Up : Direction::Down;
    return std::nullopt;
}
