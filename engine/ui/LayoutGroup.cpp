/*
 * Sizes and places child rectangles in rows, columns and grids, and fits rectangles to their
 * content. RunLayout handles width and then height, each in two walks: CalculateTree gathers size
 * wishes from the leaves up, and SetTree hands out real sizes from the root down. Groups keep
 * their wishes as minimum, preferred and flexible totals per axis, which LayoutUtility reads when
 * a parent group or a fitter asks. SetLayout therefore relies on CalculateLayout having run for
 * the same axis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ComponentScan.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {
// A disabled element counts as absent, so neither its sizes nor its IgnoreLayout apply.
LayoutElement* ElementOf(const RectTransform& rt) {
    auto* e = rt.GetComponent<LayoutElement>();
    return e && e->Enabled() ? e : nullptr;
}
LayoutGroup* GroupOf(const GameObject& go) {
    return FirstEnabled<LayoutGroup>(go);
}
// Enable and disable calls must balance, as each group or fitter adds 1 and later takes it back.
// Without a current runtime there is no count to change.
void AddUsers(int delta) {
    if (Runtime::HasCurrent())
        Runtime::Current().GetSystem<UiSystem>().AddLayoutUser(delta);
}
} // namespace

// ---- size wishes

namespace {
// A LayoutElement's wish on one axis when it states one (not negative).
bool ElementWish(RectTransform& rt, float LayoutElement::*width, float LayoutElement::*height, int axis,
                 float& out) {
    // When no wish is stated, `out` keeps its value; GetPreferredSize relies on this to fall back
    // to the size of the content.
    auto* e = ElementOf(rt);
    if (!e)
        return false;
    float v = e->*(axis == 0 ? width : height);
    if (v < 0)
        return false;
    out = v;
    return true;
}
} // namespace

// A stated MinWidth or MinHeight wins over the group's total, even when it is smaller. With
// neither, the minimum is 0.
float LayoutUtility::GetMinSize(RectTransform& rt, int axis) {
    float v = 0.0f;
    if (ElementWish(rt, &LayoutElement::MinWidth, &LayoutElement::MinHeight, axis, v))
        return v;
    auto* g = GroupOf(rt.GetGameObject());
    return g ? g->TotalMin(axis) : 0.0f;
}

float LayoutUtility::GetPreferredSize(RectTransform& rt, int axis) {
    // The content size comes from the first match: a group, then an enabled text, then an enabled
    // image with a sprite. A LayoutElement replaces it, and the minimum has the last word: a
    // sprite 64 wide with PreferredWidth 40 and MinWidth 50 gives 50.
    float value = 0.0f;
    if (auto* g = GroupOf(rt.GetGameObject()))
        value = g->TotalPreferred(axis);
    else if (auto* text = rt.GetComponent<Text>(); text && text->Enabled())
        value = axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    else if (auto* image = rt.GetComponent<Image>(); image && image->Enabled() && image->GetSprite())
        value = static_cast<float>(axis == 0 ? image->GetSprite()->Width() : image->GetSprite()->Height());
    ElementWish(rt, &LayoutElement::PreferredWidth, &LayoutElement::PreferredHeight, axis, value);
    return std::max(value, GetMinSize(rt, axis));
}

// Flexible sizes are weights for sharing spare room, not pixels; without an element's wish or a
// group the weight is 0.
float LayoutUtility::GetFlexibleSize(RectTransform& rt, int axis) {
    float v = 0.0f;
    if (ElementWish(rt, &LayoutElement::FlexibleWidth, &LayoutElement::FlexibleHeight, axis, v))
        return v;
    auto* g = GroupOf(rt.GetGameObject());
    return g ? g->TotalFlexible(axis) : 0.0f;
}

// ---- the pass

namespace {
void CalculateTree(Transform& t, int axis) {
    // Children go first because a group's totals are built from those of the groups nested in it.
    for (auto* child : t.Children())
        if (child->GetGameObject().ActiveInHierarchy())
            CalculateTree(*child, axis);
    if (auto* g = GroupOf(t.GetGameObject()))
        g->CalculateLayout(axis);
}

void SetTree(Transform& t, int axis) {
    GameObject& go = t.GetGameObject();
    // The order matters: the fitter settles this rectangle's own size, the group divides that size
    // among its children, and only then do the children lay out their insides.
    if (auto* f = go.GetComponent<ContentSizeFitter>(); f && f->Enabled())
        f->Fit(axis);
    if (auto* g = GroupOf(go))
        g->SetLayout(axis);
    for (auto* child : t.Children())
        if (child->GetGameObject().ActiveInHierarchy())
            SetTree(*child, axis);
}
} // namespace

void LayoutRebuilder::RunLayout(Transform& root) {
    // Width is finished for the whole tree before height starts, because heights can depend on it:
    // a flexible grid counts its rows from its current width.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateTree(root, axis);
        SetTree(root, axis);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Starts at this rectangle and works downwards; groups above it are not laid out again.
    RunLayout(rect.GetTransform());
}

// ---- base

void LayoutGroup::OnEnable() {
    AddUsers(1);
}
void LayoutGroup::OnDisable() {
    AddUsers(-1);
}
void ContentSizeFitter::OnEnable() {
    AddUsers(1);
}
void ContentSizeFitter::OnDisable() {
    AddUsers(-1);
}

// Leaves out inactive children, those without a RectTransform and those whose enabled
// LayoutElement asks to be ignored. Measuring and placing both use this list, so they agree on
// which children count.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto* child : GetTransform().Children()) {
        auto& go = child->GetGameObject();
        if (!go.ActiveInHierarchy())
            continue;
        auto* rt = go.GetComponent<RectTransform>();
        if (!rt)
            continue;
        if (auto* e = ElementOf(*rt); e && e->IgnoreLayout)
            continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    _min[axis] = min;
    _preferred[axis] = preferred;
    _flexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The alignment value counts through a 3 by 3 table row by row: value 5 is column 2, row 1,
    // giving 1.0 across and 0.5 down.
    int a = static_cast<int>(ChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::RectSize(int axis) const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->Size()[axis] : 0.0f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    // Spare room is split by the alignment. With size 200, padding 10 on both sides and content of
    // 100, 80 is left over, so centred content starts at 10 + 40 = 50. Content that is too large
    // makes the surplus negative and, unless aligned to the start, moves back past the padding.
    float required = requiredWithoutPadding + PaddingOf(axis);
    float surplus = RectSize(axis) - required;
    return (axis == 0 ? Padding.Left : Padding.Top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Positions are insets from the left or top edge, so on the vertical axis a larger value lies
    // lower.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.Size()[axis]);
}

// ---- rows and columns

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    // A child whose size the group does not control wishes for exactly the size it has, so it
    // neither shrinks nor stretches.
    if (!control) {
        min = preferred = child.Size()[axis];
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1, also to uncontrolled children; they get a
    // larger slot but keep their own size.
    if (expand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    const bool across = _vertical != (axis == 1); // the axis the children do not follow each other on
    const float pad = PaddingOf(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    auto children = LayoutChildren();
    for (auto* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        // Across the group the largest child decides; along it the sizes add up. Children of 30
        // and 50 with spacing 10 and total padding 20 need 70 across and 110 along.
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + Spacing;
            totalPreferred += preferred + Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the one after the last is taken off. An empty group
    // has no gap to remove and wants just its padding.
    if (!across && !children.empty()) {
        totalMin -= Spacing;
        totalPreferred -= Spacing;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = RectSize(axis);
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const bool across = _vertical != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    auto children = LayoutChildren();
    if (ReverseArrangement)
        std::reverse(children.begin(), children.end());
    if (across) {
        const float inner = size - PaddingOf(axis);
        for (auto* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // A child with a flexible weight can fill the inner size, while others stop at their
            // preferred size: with 180 inside and 100 preferred, the child gets 100, or 180 if
            // flexible.
            float space = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, space);
            if (control)
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildPositionAlongAxis(*child, axis, start + (space - child->Size()[axis]) * alignment);
        }
        return;
    }
    float pos = axis == 0 ? Padding.Left : Padding.Top;
    float flexMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // With no flexible child to absorb the spare room, the whole block moves by the alignment.
        // The padding is subtracted because StartOffset adds it again.
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis, TotalPreferred(axis) - PaddingOf(axis));
        else
            flexMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0.0f;
    // Between the minimum and preferred totals, each child gets the same fraction of its own
    // range: totals of 100 and 300 in a size of 200 put each child halfway. Equal totals skip the
    // division, which would be by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (auto* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        // Spare room is measured beyond the preferred total, so minMaxLerp is 1 whenever it is
        // shared out and sizes grow from preferred. A surplus of 60 over weights 1 and 2 adds 20
        // and 40.
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexMultiplier;
        if (control)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildPositionAlongAxis(*child, axis, pos + (childSize - child->Size()[axis]) * alignment);
        // Advances by the slot and not by the child's own size, so uncontrolled children keep an
        // even share of the room.
        pos += childSize + Spacing;
    }
}

// ---- grid

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    const int n = std::max(ConstraintCount, 1);
    // The free direction is rounded up so that a partly filled line still counts: 7 children in 3
    // columns need 3 rows.
    if (GridConstraint == Constraint::FixedColumnCount) {
        columns = n;
        rows = (count + n - 1) / n;
    } else if (GridConstraint == Constraint::FixedRowCount) {
        rows = n;
        columns = (count + n - 1) / n;
    } else {
        // One spacing is added because the last cell has none after it: width 340 with padding 20,
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps float rounding
        // from turning an exact fit into one cell fewer.
        float width = RectSize(0), height = RectSize(1);
        columns = CellSize.x + Spacing.x <= 0
                      ? std::numeric_limits<int>::max()
                      : std::max(1, static_cast<int>(std::floor((width - PaddingOf(0) + Spacing.x + 0.001f) /
                                                                (CellSize.x + Spacing.x))));
        rows = CellSize.y + Spacing.y <= 0
                   ? std::numeric_limits<int>::max()
                   : std::max(1, static_cast<int>(std::floor((height - PaddingOf(1) + Spacing.y + 0.001f) /
                                                             (CellSize.y + Spacing.y))));
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

void GridLayoutGroup::CalculateLayout(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const int n = std::max(ConstraintCount, 1);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (GridConstraint == Constraint::FixedColumnCount)
            minCells = preferredCells = n;
        else if (GridConstraint == Constraint::FixedRowCount)
            minCells = preferredCells = (count + n - 1) / n;
        else
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        if (GridConstraint == Constraint::FixedColumnCount)
            minCells = (count + n - 1) / n;
        else if (GridConstraint == Constraint::FixedRowCount)
            minCells = n;
        else {
            int columns, rows;
            // Uses the width the rectangle has now, which RunLayout has already set in the
            // horizontal pass.
            CellCounts(count, columns, rows);
            minCells = (count + columns - 1) / columns;
        }
        preferredCells = minCells;
    }
    // Each cell brings a gap and the last one is taken off: 3 cells of 100 with spacing 10 and
    // padding 20 come to 340. The flexible total is 0, so a grid asks for no spare room unless a
    // LayoutElement or forced expansion does.
    float cell = CellSize[axis], spacing = Spacing[axis];
    SetTotals(axis, PaddingOf(axis) + (cell + spacing) * static_cast<float>(minCells) - spacing,
              PaddingOf(axis) + (cell + spacing) * static_cast<float>(preferredCells) - spacing, 0.0f);
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    int columns, rows;
    CellCounts(count, columns, rows);
    const int corner = static_cast<int>(StartCorner);
    // An odd corner value fills from the right, and values 2 and 3 fill from the bottom.
    const bool flipX = corner % 2 == 1, flipY = corner / 2 == 1;
    // perMain is the number of cells in a line before wrapping; actualX and actualY are the cells
    // really used. Alignment works on the used block, so 2 children in a grid 5 columns wide are
    // centred as 2 columns.
    int perMain, actualX, actualY;
    if (StartAxis == Axis::Horizontal) {
        perMain = columns;
        actualX = std::clamp(columns, 1, count);
        actualY = std::clamp(rows, 1, (count + perMain - 1) / perMain);
    } else {
        perMain = rows;
        actualY = std::clamp(rows, 1, count);
        actualX = std::clamp(columns, 1, (count + perMain - 1) / perMain);
    }
    const glm::vec2 required{
        static_cast<float>(actualX) * CellSize.x + static_cast<float>(actualX - 1) * Spacing.x,
        static_cast<float>(actualY) * CellSize.y + static_cast<float>(actualY - 1) * Spacing.y};
    const float start = StartOffset(axis, required[axis]);
    for (int i = 0; i < count; ++i) {
        // With 3 cells to a line, child 5 lands at column 2, row 1 when filling rows, and at
        // column 1, row 2 when filling columns.
        int x = StartAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = StartAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Mirrors within the used cells, so the block stays where the alignment put it and only
        // the order inside turns round.
        if (flipX)
            x = actualX - 1 - x;
        if (flipY)
            y = actualY - 1 - y;
        // Both cell coordinates are needed to work out the order, but each pass places the
        // children on its own axis only.
        int cellIndex = axis == 0 ? x : y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], axis,
                          start + (CellSize[axis] + Spacing[axis]) * static_cast<float>(cellIndex),
                          CellSize[axis]);
    }
}

// ---- fitter

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
    auto* rt = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rt)
        return;
    // Reads the totals that CalculateTree stored for this axis, so it must come after that walk.
    // An object's own LayoutElement takes part too and can override the group's size.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

} // namespace Engine
