#pragma once

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class RectTransform;

// A scroll view: dragging moves Content inside Viewport (its own rectangle unless set; put a RectMask2D
// on it to clip). Past the edges the content is held back (Clamped), pulled back like a spring (Elastic)
// or left free (Unrestricted); released, it glides on with Inertia, slowing by DecelerationRate a second.
// NormalizedPosition is 0..1 per axis (0 the left and the bottom). OnValueChanged reports it whenever
// the content moves.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    Event<glm::vec2> OnValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = RefOf(content); }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = RefOf(viewport); }

    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(const glm::vec2& v) { _velocity = v; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(const glm::vec2& value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 Min{0.0f}, Max{0.0f};
        bool operator==(const Bounds&) const = default;
    };
    bool UpdateBounds();
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetContentPosition(glm::vec2 position);
    void SetNormalizedAxis(float value, int axis);
    bool LocalPointInViewport(const glm::vec2& screen, glm::vec2& local) const;

    WeakRef<RectTransform> _content, _viewport;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f}, _contentStart{0.0f};
    Bounds _view, _contentBounds, _prevView, _prevContent;
    glm::vec2 _prevPosition{0.0f};
    bool _hasPrev = false;
};

} // namespace Engine
