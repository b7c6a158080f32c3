#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace Engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// The rectangle of a UI object, a component beside its Transform (which still holds parent, children,
// rotation and scale). The rectangle is placed in the parent's rectangle by anchors (fractions of the
// parent), a pivot (fraction of itself) and an anchored position (the pivot's offset from the anchor
// point); its size is the anchors' span of the parent plus SizeDelta. The anchored position is the truth:
// the Transform's local position is written from it whenever it or the parent's rectangle changes, and a
// move made through the Transform (a tween, SetLocalPosition) is taken back into it. Units are canvas units;
// under an overlay canvas, world positions are screen pixels (bottom-left origin).
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    glm::vec2 AnchoredPosition() const;
    void SetAnchorMin(const glm::vec2& v);
    void SetAnchorMax(const glm::vec2& v);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& v);
    void SetSizeDelta(const glm::vec2& v);
    void SetAnchoredPosition(const glm::vec2& v);
    // Stretches over the whole parent (anchors 0..1, no size delta, centred).
    void StretchToParent();

    // The rectangle in this object's own space, relative to the pivot (X, Y its bottom-left corner).
    Rect GetRect() const;
    glm::vec2 Size() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The bounding box of the world corners.
    Rect WorldRect() const;
    glm::vec2 WorldCenter() const;
    // Whether a world point (a screen point under an overlay canvas) lies inside the rectangle.
    bool ContainsWorldPoint(const glm::vec2& point) const;
    // A world point in this rectangle's own space (relative to the pivot).
    glm::vec2 WorldToLocal(const glm::vec2& point) const;

    // Keeps the anchors and sets SizeDelta so the rectangle has this size on one axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one edge of the parent and places the rectangle `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    RectTransform* ParentRect() const;
    // Writes the local position from the anchored position (the layout pass calls it top-down).
    void ApplyLocalPosition() const;

private:
    void Sync() const;
    void ApplySubtree() const;
    void ChangeShape(glm::vec2& field, const glm::vec2& value);
    glm::vec2 AnchorReference() const;

    glm::vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{100.0f};
    mutable glm::vec2 _anchored{0.0f};
    mutable glm::vec2 _written{0.0f};
    mutable bool _synced = false;
};

} // namespace Engine
