/*
 * Scrolls a content rectangle inside a viewport by drag, inertia, spring or normalized position.
 * UpdateBounds measures both in the viewport's space, and CalculateOffset uses those bounds to
 * tell how far the content must move to cover the view again, so bounds have to be fresh before
 * offsets are asked for. Drag handlers move the content directly, while LateUpdate measures the
 * drag's velocity, carries the motion on after release and reports changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Turns an overshoot into a damped one of the same sign that approaches viewSize but does not
// reach it: 100 past the edge of a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or passed the target; the value then lands on it with zero
    // velocity instead of swinging past.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}
} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = _viewport.Get())
        return v;
    return GetComponent<RectTransform>();
}

// Returns false and leaves the old bounds when the content or viewport is gone. After true,
// callers in the same method use _content without a check of their own.
bool ScrollRect::UpdateBounds() {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport)
        return false;
    Rect vr = viewport->GetRect();
    _view = {{vr.X, vr.Y}, {vr.X + vr.Width, vr.Y + vr.Height}};
    // The content's corners in the viewport's space.
    auto corners = content->GetWorldCorners();
    glm::vec2 mn{1e30f}, mx{-1e30f};
    for (auto& c : corners) {
        glm::vec2 p = viewport->WorldToLocal(glm::vec2(c));
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    glm::vec2 size = mx - mn, viewSize = _view.Max - _view.Min, pivot = content->Pivot();
    for (int a = 0; a < 2; ++a) {
        // A content 100 high with pivot y 1 in a view of 300 has an excess of 200, all added
        // below, so it rests against the top. After this the bounds are no smaller than the view,
        // so at most one side per axis can show a gap.
        float excess = viewSize[a] - size[a];
        if (excess > 0) {
            mn[a] -= excess * pivot[a];
            mx[a] += excess * (1.0f - pivot[a]);
        }
    }
    _contentBounds = {mn, mx};
    return true;
}

// Correction needed once the content has moved by delta; zero on an axis that is covered or
// switched off. With the view at 0..100 and the content at -120..80, x gets 100 - 80 = 20.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset{0.0f};
    if (Movement == MovementType::Unrestricted)
        return offset;
    glm::vec2 mn = _contentBounds.Min + delta, mx = _contentBounds.Max + delta;
    if (Horizontal) {
        if (mn.x > _view.Min.x)
            offset.x = _view.Min.x - mn.x;
        else if (mx.x < _view.Max.x)
            offset.x = _view.Max.x - mx.x;
    }
    if (Vertical) {
        if (mx.y < _view.Max.y)
            offset.y = _view.Max.y - mx.y;
        else if (mn.y > _view.Min.y)
            offset.y = _view.Min.y - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    glm::vec2 current = content->AnchoredPosition();
    if (!Horizontal)
        position.x = current.x;
    if (!Vertical)
        position.y = current.y;
    // Bounds follow each move, because later offsets are measured from them.
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::LocalPointInViewport(const glm::vec2& screen, glm::vec2& local) const {
    RectTransform* viewport = Viewport();
    if (!viewport)
        return false;
    local = viewport->WorldToLocal(screen);
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !UpdateBounds())
        return;
    // Starts from the press position, so pointer travel made before the drag was recognised counts
    // too.
    if (!LocalPointInViewport(data.PressPosition, _pointerStart))
        return;
    _contentStart = _content.Get()->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !IsActiveAndEnabled() || !UpdateBounds())
        return;
    glm::vec2 local;
    if (!LocalPointInViewport(data.Position, local))
        return;
    // Measured from the drag's start rather than summed per event, so corrections at an edge do
    // not build up an error between pointer and content.
    glm::vec2 position = _contentStart + (local - _pointerStart);
    // The bounds describe the content where it is now, hence the difference and not the position
    // itself.
    glm::vec2 offset = CalculateOffset(position - _content.Get()->AnchoredPosition());
    position += offset;
    if (Movement == MovementType::Elastic) {
        glm::vec2 viewSize = _view.Max - _view.Min;
        // The offset has already put the content back on the edge; taking away the damped part
        // lets it hang over by that much.
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

// _velocity is kept, so LateUpdate can carry the motion on.
void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content || !UpdateBounds())
        return;
    // Unscaled time, so scrolling does not follow the game's time scale.
    const float dt = Time::UnscaledDelta();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f)) && dt > 0.0f) {
        glm::vec2 position = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if ((a == 0 && !Horizontal) || (a == 1 && !Vertical)) {
                _velocity[a] = 0.0f;
                continue;
            }
            // Outside its edge an elastic axis springs back, starting from its current velocity;
            // otherwise inertia applies, and without inertia the axis stops.
            if (Movement == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = _velocity[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, Elasticity, dt);
                if (std::abs(speed) < 1.0f)
                    speed = 0.0f;
                _velocity[a] = speed;
            } else if (Inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: a rate of 0.25
                // halves the velocity in half a second. Below one unit per second it is cut to
                // zero, since decay alone would not end.
                _velocity[a] *= std::pow(DecelerationRate, dt);
                if (std::abs(_velocity[a]) < 1.0f)
                    _velocity[a] = 0.0f;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0.0f;
            }
        }
        if (Movement == MovementType::Clamped) {
            offset = CalculateOffset(position - content->AnchoredPosition());
            position += offset;
        }
        SetContentPosition(position);
    }
    // Needs _prevPosition from the earlier frame, so it runs before the snapshot below. The blend
    // smooths jitter: at dt 0.02 a fifth of the difference is taken in.
    if (_dragging && Inertia && dt > 0.0f) {
        glm::vec2 fresh = (content->AnchoredPosition() - _prevPosition) / dt;
        _velocity += (fresh - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    glm::vec2 pos = content->AnchoredPosition();
    if (!_hasPrev || !(_view == _prevView) || !(_contentBounds == _prevContent) || pos != _prevPosition) {
        // The first pass only records a snapshot and raises no event. Storing it before the event
        // means a move made by a listener counts as a change next frame.
        bool first = !_hasPrev;
        _prevView = _view;
        _prevContent = _contentBounds;
        _prevPosition = pos;
        _hasPrev = true;
        if (!first)
            OnValueChanged.Invoke(NormalizedPosition());
    }
}

glm::vec2 ScrollRect::NormalizedPosition() {
    if (!UpdateBounds())
        return glm::vec2(0.0f);
    glm::vec2 result{0.0f};
    for (int a = 0; a < 2; ++a) {
        // Length of content outside the view. View 0..100 and content -50..250 hide 200, giving 50
        // / 200 = 0.25; 0 is the left or bottom end, 1 the right or top.
        float hidden = (_contentBounds.Max[a] - _contentBounds.Min[a]) - (_view.Max[a] - _view.Min[a]);
        if (hidden <= 0.0f)
            result[a] = _view.Min[a] > _contentBounds.Min[a] ? 1.0f : 0.0f;
        else
            result[a] = (_view.Min[a] - _contentBounds.Min[a]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content || !UpdateBounds())
        return;
    float hidden =
        (_contentBounds.Max[axis] - _contentBounds.Min[axis]) - (_view.Max[axis] - _view.Min[axis]);
    // Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below the
    // view's. The value is not clamped, so one outside 0..1 goes past the edge.
    float targetMin = _view.Min[axis] - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    float moved = targetMin - _contentBounds.Min[axis];
    if (std::abs(moved) > 0.01f) {
        position[axis] += moved;
        content->SetAnchoredPosition(position);
        // Otherwise leftover inertia would carry the content away from the position just set.
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

} // namespace Engine
