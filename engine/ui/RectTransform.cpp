/*
 * Keeps a UI rectangle's anchored position and its Transform's local position in step, and derives
 * size, corners and hit tests from the anchors. Setters first take in a move made through the
 * Transform, then change their value, then write the local position back, going down the subtree
 * when the shape changed. Sizes are not stored but computed by climbing the parents, so only
 * positions have to be pushed to children.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

RectTransform* RectTransform::ParentRect() const {
    Transform* p = GetTransform().Parent();
    return p ? p->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent)
        return glm::vec2(0.0f);
    Rect pr = parent->GetRect();
    // Between split anchors the pivot picks the point: anchors 0.2 and 0.6 with pivot 0.5 give
    // 0.4, so in a parent 200 wide, itself pivoted at 0.5, x is -100 + 80 = -20.
    glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return glm::vec2(pr.X, pr.Y) + glm::vec2(pr.Width, pr.Height) * anchor;
}

// _written holds the local position last seen or written here, so a difference means the Transform
// was moved, and that difference is added to _anchored. The first call has no such record and
// derives _anchored from where the Transform stands.
void RectTransform::Sync() const {
    glm::vec2 local = glm::vec2(GetTransform().LocalPosition());
    if (!_synced) {
        _anchored = local - AnchorReference();
        _written = local;
        _synced = true;
        return;
    }
    if (local != _written) { // moved through the Transform
        _anchored += local - _written;
        _written = local;
    }
}

// Syncs before writing, or a move made through the Transform would be overwritten. The Transform's
// z is kept.
void RectTransform::ApplyLocalPosition() const {
    Sync();
    glm::vec2 local = AnchorReference() + _anchored;
    if (local != _written || glm::vec2(GetTransform().LocalPosition()) != local) {
        glm::vec3 p = GetTransform().LocalPosition();
        GetGameObject().GetTransform().SetLocalPosition({local.x, local.y, p.z});
        _written = local;
    }
}

// Parents go first. The descent ends at a child without a RectTransform, so rectangles below such
// a child are not rewritten.
void RectTransform::ApplySubtree() const {
    ApplyLocalPosition();
    for (auto* child : GetTransform().Children())
        if (auto* rt = child->GetGameObject().GetComponent<RectTransform>())
            rt->ApplySubtree();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchored;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
    Sync();
    _anchored = v;
    ApplyLocalPosition();
}

void RectTransform::SetAnchorMin(const glm::vec2& v) {
    SetAnchors(v, _anchorMax);
}
void RectTransform::SetAnchorMax(const glm::vec2& v) {
    SetAnchors(_anchorMin, v);
}

// An equal value returns early, which spares the walk over the subtree.
void RectTransform::ChangeShape(glm::vec2& field, const glm::vec2& value) {
    if (field == value)
        return;
    Sync(); // take in a Transform move made under the old shape first
    field = value;
    ApplySubtree();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    ChangeShape(_anchorMin, min);
    ChangeShape(_anchorMax, max);
}

void RectTransform::SetPivot(const glm::vec2& v) {
    ChangeShape(_pivot, v);
}

void RectTransform::SetSizeDelta(const glm::vec2& v) {
    ChangeShape(_sizeDelta, v);
}

void RectTransform::StretchToParent() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

glm::vec2 RectTransform::Size() const {
    RectTransform* parent = ParentRect();
    glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    // With a parent 400 wide, anchors 0.25 and 0.75 and a size delta of 20, the width is 400 * 0.5
    // + 20 = 220. Without a parent rectangle the size is the delta alone.
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    glm::vec2 s = Size();
    return Rect{-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    ApplyLocalPosition();
    Rect r = GetRect();
    glm::mat4 m = GetTransform().LocalToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.X, r.Y), at(r.X, r.Y + r.Height), at(r.X + r.Width, r.Y + r.Height), at(r.X + r.Width, r.Y)};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

glm::vec2 RectTransform::WorldCenter() const {
    auto c = GetWorldCorners();
    // Opposite corners, so their midpoint is the centre under rotation too.
    return glm::vec2(c[0] + c[2]) * 0.5f;
}

glm::vec2 RectTransform::WorldToLocal(const glm::vec2& point) const {
    ApplyLocalPosition();
    glm::mat4 inv = glm::inverse(GetTransform().LocalToWorldMatrix());
    return glm::vec2(inv * glm::vec4(point, 0.0f, 1.0f));
}

// Tests in the rectangle's own space, so a rotated rectangle is hit by its true shape and not by
// its bounding box.
bool RectTransform::ContainsWorldPoint(const glm::vec2& point) const {
    glm::vec2 local = WorldToLocal(point);
    return GetRect().Contains(local.x, local.y);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int a = static_cast<int>(axis);
    RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->Size()[a] : 0.0f;
    glm::vec2 sd = _sizeDelta;
    // Inverse of Size(): for 300 under a parent 400 wide with anchors 0.25 and 0.75, the delta is
    // 300 - 200 = 100.
    sd[a] = size - parentSize * (_anchorMax[a] - _anchorMin[a]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int a = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    // Must precede the direct writes below: a first Sync run later, inside ApplySubtree, would
    // replace the new _anchored with one derived from the old local position.
    Sync();
    glm::vec2 amin = _anchorMin, amax = _anchorMax, sd = _sizeDelta, pos = _anchored;
    amin[a] = amax[a] = fromEnd ? 1.0f : 0.0f;
    sd[a] = size;
    // The offset runs from the parent's edge to the pivot: right edge, inset 10, size 100, pivot
    // 0.5 gives -10 - 50 = -60.
    pos[a] = fromEnd ? -inset - size * (1.0f - _pivot[a]) : inset + size * _pivot[a];
    _anchorMin = amin;
    _anchorMax = amax;
    _sizeDelta = sd;
    _anchored = pos;
    ApplySubtree();
}

} // namespace Engine
