/*
 * Lays out the root canvases, rebuilds the graphics and flattens the canvas trees into one sorted
 * list of draw items. DrawOverlay refreshes that list and paints it from start to end, while
 * Raycast reads it from the end, so the graphic painted last is hit first. Hit tests therefore see
 * the state of the latest UpdateLayout. World units are screen pixels with y up, because each root
 * canvas is scaled and placed to cover the screen.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

UiSystem::UiSystem() {
    Runtime::Current().GetSystem<RenderSystem>().AddOverlay(this);
}

UiSystem::~UiSystem() {
    // With no current runtime there is no render system to leave, and the textures are left alone.
    if (!Runtime::HasCurrent())
        return;
    if (auto* rs = Runtime::Current().FindSystem<RenderSystem>()) {
        rs->RemoveOverlay(this);
        // Textures go with their renderer; free them only while it still lives.
        if (rs->Backend() && rs->Backend()->Renderer() == _context.BoundRenderer())
            _context.ReleaseTextures();
    }
}

// A canvas not in the list gets the list's size, which sorts it after the listed ones of equal
// order.
int UiSystem::CanvasIndexOf(const Canvas* c) const {
    const auto& items = _canvases.Items();
    return static_cast<int>(std::find(items.begin(), items.end(), c) - items.begin());
}

void UiSystem::SizeRootCanvas(Canvas& canvas, float width, float height) {
    auto* rt = canvas.GetRectTransform();
    if (!rt)
        return;
    float scale = canvas.ScaleFactor();
    if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scale = scaler->ScaleFor(width, height);
    canvas.SetScaleFactor(scale);
    // Read back so that the transform and the size below use the value the canvas holds. At scale
    // 2 on a 1080 by 1920 screen the rect is 540 by 960 units, and centred at (540, 960) it covers
    // the screen exactly.
    scale = canvas.ScaleFactor();
    auto& t = canvas.GetGameObject().GetTransform();
    t.SetLocalScale({scale, scale, 1.0f});
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({width / scale, height / scale});
    rt->SetAnchoredPosition({width * 0.5f, height * 0.5f});
}

namespace {
// Goes from parent to child. Objects without a RectTransform are passed through, and inactive ones
// are skipped with all below them.
void ApplyPositions(Transform& t) {
    for (auto* child : t.Children()) {
        auto& go = child->GetGameObject();
        if (!go.ActiveInHierarchy())
            continue;
        if (auto* rt = go.GetComponent<RectTransform>())
            rt->ApplyLocalPosition();
        ApplyPositions(*child);
    }
}
} // namespace

void UiSystem::UpdateLayout() {
    const auto& app = Runtime::Current().App();
    const float w = static_cast<float>(app.ScreenWidth), h = static_cast<float>(app.ScreenHeight);
    _layingOut = true;
    for (Canvas* canvas : _canvases.Items()) {
        if (!canvas->IsRootCanvas())
            continue;
        // Comes first because anchored positions further down depend on the size of the root.
        SizeRootCanvas(*canvas, w, h);
        ApplyPositions(canvas->GetGameObject().GetTransform());
        if (_layoutUsers > 0)
            LayoutRebuilder::RunLayout(canvas->GetGameObject().GetTransform());
    }
    _layingOut = false;
    // Rebuilds may run game code (text-change listeners), so walk a copy of the list.
    _rebuildScratch.assign(_graphics.Items().begin(), _graphics.Items().end());
    for (Graphic* g : _rebuildScratch)
        g->Rebuild();

    // Filled only after the rebuilds, so that changes made by their listeners are in the list.
    _items.clear();
    for (Canvas* canvas : _canvases.Items()) {
        if (!canvas->IsRootCanvas())
            continue;
        Visit(canvas->GetGameObject().GetTransform(),
              VisitState{1.0f, true, std::nullopt, canvas->SortingOrder, CanvasIndexOf(canvas)}, true);
    }
    // std::sort may reorder equal items, so Index, the place in the tree walk, settles the last
    // ties and keeps children painted over their parents within a canvas.
    std::sort(_items.begin(), _items.end(), [](const UiDrawItem& a, const UiDrawItem& b) {
        if (a.Order != b.Order)
            return a.Order < b.Order;
        if (a.CanvasIndex != b.CanvasIndex)
            return a.CanvasIndex < b.CanvasIndex;
        return a.Index < b.Index;
    });
}

// The state is passed by value: what an object changes reaches its own graphics and its
// descendants, but not its siblings.
void UiSystem::Visit(Transform& t, VisitState state, bool isRoot) {
    GameObject& go = t.GetGameObject();
    // A pass of its own before the graphics are added, so a CanvasGroup counts even for a graphic
    // that stands before it among the components. A root's sorting order is already in the state.
    for (auto& comp : go.Components()) {
        if (!comp->Enabled() || comp->IsDestroying())
            continue;
        Component* c = comp.get();
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !isRoot && canvas->OverrideSorting) {
            state.Order = canvas->SortingOrder;
            state.CanvasIndex = CanvasIndexOf(canvas);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner one ignores
            // its parents.
            state.Alpha = group->IgnoreParentGroups ? group->Alpha : state.Alpha * group->Alpha;
            state.Blocks =
                group->IgnoreParentGroups ? group->BlocksRaycasts : state.Blocks && group->BlocksRaycasts;
        }
    }
    for (auto& comp : go.Components()) {
        if (!comp->Enabled() || comp->IsDestroying())
            continue;
        if (auto* g = dynamic_cast<Graphic*>(comp.get()))
            _items.push_back({g, state.Alpha, state.Blocks, state.Clip, state.Order, state.CanvasIndex,
                              static_cast<int>(_items.size())});
    }
    // Done after the object's own graphics were added, so a mask clips only what is below it.
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
        if (auto* rt = go.GetComponent<RectTransform>()) {
            Rect r = rt->WorldRect();
            if (state.Clip) {
                // Keeps the overlap with the outer clip: 0 to 100 and 80 to 150 leave 80 to 100.
                // Rects that do not meet get size 0, not a negative one.
                float x0 = std::max(r.X, state.Clip->X), y0 = std::max(r.Y, state.Clip->Y);
                float x1 = std::min(r.X + r.Width, state.Clip->X + state.Clip->Width);
                float y1 = std::min(r.Y + r.Height, state.Clip->Y + state.Clip->Height);
                r = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            state.Clip = r;
        }
    }
    for (auto* child : t.Children())
        if (child->GetGameObject().ActiveInHierarchy())
            Visit(*child, state, false);
}

void UiSystem::Raycast(const glm::vec2& p, std::vector<Graphic*>& hits) const {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const UiDrawItem& item = *it;
        if (!item.Item->RaycastTarget || !item.BlocksRaycasts)
            continue;
        if (item.Clip && !item.Clip->Contains(p.x, p.y))
            continue;
        if (item.Item->Raycast(p))
            hits.push_back(item.Item);
    }
}

void UiSystem::DrawOverlay(SDL_Renderer* renderer, const glm::ivec2& size) {
    UpdateLayout();
    _context.Begin(renderer, size);
    for (const UiDrawItem& item : _items) {
        // Costs nothing while the clip stays the same, so neighbouring items can share a batch.
        _context.SetClip(item.Clip);
        Color mul = item.Item->Tint();
        mul.a *= item.Alpha;
        item.Item->Draw(_context, mul);
    }
    _context.End();
}

} // namespace Engine
