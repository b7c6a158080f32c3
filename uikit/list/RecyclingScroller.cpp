/*
 * Turns a scroll position into a small window of live row views. ReloadData asks the delegate for
 * the row count and heights, lays the rows out and sets the position, which ends in
 * RefreshVisible; LateUpdate calls RefreshVisible too when the offset or the viewport height has
 * changed. RefreshVisible sends views that left the window to the pool, then asks the delegate for
 * the missing rows, and a delegate that calls GetCellView gets those pooled views back first. The
 * entries of _sizes and _offsets match by row index, which is also the key of _active.
 */
#include "uikit/list/RecyclingScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Shared::UI::List {

Engine::RectTransform* RecyclingScroller::ContentRect() const {
    auto* scroll = _scrollRect.Get();
    return scroll ? scroll->Content() : nullptr;
}

float RecyclingScroller::ViewportHeight() const {
    auto* scroll = _scrollRect.Get();
    auto* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->Size().y : 0.0f;
}

// How far the content has been pulled up: 0 with the first row at the top.
float RecyclingScroller::ScrollOffset() const {
    auto* content = ContentRect();
    return content ? content->AnchoredPosition().y : 0.0f;
}

// Includes PaddingTop, so row 0 starts at PaddingTop; an index outside the rows gives 0.
float RecyclingScroller::CellOffset(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells())
        return 0.0f;
    return _offsets[static_cast<size_t>(dataIndex)];
}

float RecyclingScroller::NormalizedScrollPosition() const {
    // The distance the content can travel: 1000 of content in a 400 viewport gives 600, so an
    // offset of 150 is position 0.25. Content that fits has no range and reports 0, which also
    // avoids dividing by zero.
    const float range = _contentHeight - ViewportHeight();
    if (range <= 0.0f)
        return 0.0f;
    return std::clamp(ScrollOffset() / range, 0.0f, 1.0f);
}

void RecyclingScroller::SetNormalizedScrollPosition(float position) {
    auto* content = ContentRect();
    if (!content)
        return;
    // std::clamp lets NaN through, since every comparison with it is false, so it is caught here.
    if (std::isnan(position))
        position = 0.0f;
    const float range = std::max(0.0f, _contentHeight - ViewportHeight());
    auto pos = content->AnchoredPosition();
    pos.y = range * std::clamp(position, 0.0f, 1.0f);
    content->SetAnchoredPosition(pos);
    if (auto* scroll = _scrollRect.Get())
        scroll->StopMovement();
    RefreshVisible();
}

RecyclingCellView* RecyclingScroller::GetCellView(const std::string& templatePath) {
    auto* content = ContentRect();
    if (!content)
        return nullptr;
    auto& pool = _pool[templatePath];
    // The pool holds weak references, so views destroyed while pooled are dropped here until a
    // live one turns up.
    while (!pool.empty()) {
        auto* view = pool.back().Get();
        pool.pop_back();
        if (view && !view->IsDestroying()) {
            view->GetGameObject().SetActive(true);
            return view;
        }
    }
    auto* made =
        Engine::Runtime::Current().GetResources().Instantiate(templatePath, &content->GetTransform());
    auto* view = made ? made->GetComponent<RecyclingCellView>() : nullptr;
    if (!view) {
        Engine::Log::Error("RecyclingScroller: template \"" + templatePath + "\" has no row view");
        if (made)
            Engine::GameObject::Destroy(made);
        return nullptr;
    }
    // Recycle uses this path as the pool key, so it must be set before the view is handed out.
    view->TemplatePath = templatePath;
    ++_created;
    return view;
}

// The view stays under the content, only inactive, so reuse needs no reparenting. Null is accepted
// because callers pass weak references that may have expired.
void RecyclingScroller::Recycle(RecyclingCellView* view) {
    if (!view)
        return;
    view->GetGameObject().SetActive(false);
    view->DataIndex = -1;
    _pool[view->TemplatePath].push_back(Engine::RefOf(view));
}

void RecyclingScroller::ReloadData(float normalizedPosition) {
    // Pooling every view first leaves _active empty, so the refresh at the end asks the delegate
    // for each visible row again, even where the index is unchanged.
    for (auto& [index, ref] : _active)
        Recycle(ref.Get());
    _active.clear();
    _first = 0;
    _last = -1;

    _sizes.clear();
    _offsets.clear();
    auto* delegate = Delegate();
    const int count = delegate ? std::max(0, delegate->GetNumberOfCells(*this)) : 0;
    float y = PaddingTop;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.0f, delegate->GetCellViewSize(*this, i));
        _offsets.push_back(y);
        _sizes.push_back(size);
        // Spacing goes between rows only. With PaddingTop 10, three rows of 100, Spacing 5 and
        // PaddingBottom 10, the offsets are 10, 115 and 220 and the content height is 330.
        y += size + (i + 1 < count ? Spacing : 0.0f);
    }
    _contentHeight = y + PaddingBottom;
    if (auto* content = ContentRect())
        content->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, _contentHeight);
    // Without content the next call returns before refreshing; -1 then differs from the offset of
    // 0, so LateUpdate does the refresh.
    _lastOffset = -1.0f;
    SetNormalizedScrollPosition(normalizedPosition);
}

void RecyclingScroller::RefreshVisible() {
    auto* content = ContentRect();
    auto* delegate = Delegate();
    const float top = ScrollOffset();
    const float height = ViewportHeight();
    _lastOffset = top;
    _lastViewport = height;
    // This empty range stands when there is no content, delegate or row: the first loop below then
    // recycles everything and the second never touches the delegate.
    int first = 0, last = -1;
    if (content && delegate && !_sizes.empty()) {
        // The first row whose bottom is below the view's top, the last whose top is above its bottom (a row
        // starting right at the edge is not in sight); one more either side so a small scroll shows no gap.
        auto bottomOf = [&](size_t i) { return _offsets[i] + _sizes[i]; };
        // Both binary searches need offsets and bottoms that rise with the index. With ten rows of
        // 100, no spacing or padding, top 230 and height 250, the first search gives row 2 and the
        // second row 4; widened by one each side, rows 1 to 5 are shown.
        size_t lo = 0, hi = _offsets.size();
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (bottomOf(mid) < top)
                lo = mid + 1;
            else
                hi = mid;
        }
        first = static_cast<int>(lo);
        auto end = std::lower_bound(_offsets.begin(), _offsets.end(), top + height);
        last = static_cast<int>(end - _offsets.begin()) - 1;
        first = std::max(0, first - 1);
        last = std::min(NumberOfCells() - 1, last + 1);
    }
    // Runs before the fill so that rows leaving the window supply views for those entering it.
    // Entries whose view was destroyed are erased as well, so their rows are requested again.
    for (auto it = _active.begin(); it != _active.end();) {
        if (it->first < first || it->first > last || !it->second.Get()) {
            Recycle(it->second.Get());
            it = _active.erase(it);
        } else {
            ++it;
        }
    }
    _first = first;
    _last = last;
    for (int i = first; i <= last; ++i) {
        if (_active.count(i))
            continue;
        // The view index counts rows handed out since the reload, as a row may come back in another view.
        auto* view = delegate->GetCellView(*this, i, static_cast<int>(_active.size()));
        // A row without a view stays out of _active, so the next refresh asks for it again.
        if (!view)
            continue;
        view->DataIndex = i;
        auto* rt = view->GetComponent<Engine::RectTransform>();
        if (rt) {
            // Anchored to the content's top edge and stretched across its width, so a width delta
            // of 0 means full width. Offsets count downwards while UI y points up, hence the minus
            // sign below.
            rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rt->SetPivot({0.5f, 1.0f});
            rt->SetSizeDelta({0.0f, _sizes[static_cast<size_t>(i)]});
            rt->SetAnchoredPosition({0.0f, -_offsets[static_cast<size_t>(i)]});
        }
        _active[i] = Engine::RefOf(view);
    }
}

std::vector<RecyclingCellView*> RecyclingScroller::ActiveCellViews() const {
    std::vector<RecyclingCellView*> out;
    for (const auto& [index, ref] : _active)
        if (auto* view = ref.Get())
            out.push_back(view);
    return out;
}

void RecyclingScroller::LateUpdate() {
    // The scroll view moves the content in its own late update; follow it on the next one at the latest.
    if (ScrollOffset() != _lastOffset || ViewportHeight() != _lastViewport)
        RefreshVisible();
}

} // namespace Shared::UI::List
