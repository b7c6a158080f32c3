#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectTransform;
class Transform;

// Size wishes of one UI object for layout groups and fitters; a negative value leaves the wish to the
// object's own content.
class LayoutElement : public Component {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1, MinHeight = -1;
    float PreferredWidth = -1, PreferredHeight = -1;
    float FlexibleWidth = -1, FlexibleHeight = -1;
};

struct RectPadding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// Places the active children of its object (those not ignoring layout) inside its rectangle. Layout runs
// per axis, widths first: sizes are worked out from the leaves up, then set from the root down.
class LayoutGroup : public Component {
public:
    RectPadding Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    float TotalMin(int axis) const { return _min[axis]; }
    float TotalPreferred(int axis) const { return _preferred[axis]; }
    float TotalFlexible(int axis) const { return _flexible[axis]; }

    // Works out the totals of one axis (children are already worked out).
    virtual void CalculateLayout(int axis) = 0;
    // Places the children on one axis within the current rectangle.
    virtual void SetLayout(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<RectTransform*> LayoutChildren() const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float PaddingOf(int axis) const {
        return axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
    }
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos);
    float RectSize(int axis) const;

private:
    float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {0, 0};
};

// Children in a row (horizontal) or a column (vertical), Spacing apart. With ChildControl the group sets
// the children's sizes from their min / preferred / flexible wishes; without, they keep their sizes.
// ChildForceExpand gives every child a share of the space left over.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    bool ChildControlWidth = false, ChildControlHeight = false;
    bool ChildForceExpandWidth = false, ChildForceExpandHeight = false;
    bool ReverseArrangement = false;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of CellSize, filled along StartAxis from StartCorner; the column or row count is free
// (as many as fit) or fixed by ConstraintCount.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 CellSize{100.0f, 100.0f};
    glm::vec2 Spacing{0.0f};
    Corner StartCorner = Corner::UpperLeft;
    Axis StartAxis = Axis::Horizontal;
    Constraint GridConstraint = Constraint::Flexible;
    int ConstraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

private:
    void CellCounts(int childCount, int& columns, int& rows) const;
};

// Sizes its own rectangle to its content's wish (its layout group's, or its text's).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void Fit(int axis);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Size wishes as layout reads them: a LayoutElement's, else a layout group's totals, else a text's or an
// image's content, else nothing.
struct LayoutUtility {
    static float GetMinSize(RectTransform& rect, int axis);
    static float GetPreferredSize(RectTransform& rect, int axis);
    static float GetFlexibleSize(RectTransform& rect, int axis);
};

struct LayoutRebuilder {
    // Lays out the tree under `root` now (the UI's layout pass runs this for every root canvas).
    static void RunLayout(Transform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace Engine
