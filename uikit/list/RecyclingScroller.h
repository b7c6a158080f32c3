#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "uikit/list/RecyclingCellView.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Shared::UI::List {

class RecyclingScroller;

// What a recycling scroller asks its owner: how many rows, how high each is, and a view for a row.
class IRecyclingScrollerDelegate {
public:
    virtual ~IRecyclingScrollerDelegate() = default;
    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    // A view for the row, normally from scroller.GetCellView; null leaves the row empty.
    virtual RecyclingCellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;
};

// A vertical list over a scroll view that keeps only the rows in sight (plus one either side) as views:
// a row leaving the view goes back to its template's pool and is handed out again for another row.
// Normalised positions run from 0 (the first row at the top) to 1 (the last row at the bottom).
class RecyclingScroller : public Engine::Component {
public:
    Engine::WeakRef<Engine::ScrollRect> _scrollRect;
    float Spacing = 0.0f;
    float PaddingTop = 0.0f;
    float PaddingBottom = 0.0f;

    // The delegate is the owner component itself (it must derive from both); the scroller forgets it when
    // that component goes.
    template <typename T> void SetDelegate(T* owner) {
        _delegate = owner;
        _delegateOwner = Engine::RefOf(static_cast<Engine::Component*>(owner));
    }

    // A view of the template at `templatePath` placed under the content: a pooled one when there is one,
    // else a new copy. Null (logged) when the template is missing or has no RecyclingCellView on its root.
    RecyclingCellView* GetCellView(const std::string& templatePath);
    template <typename T> T* GetCellView(const std::string& templatePath) {
        return dynamic_cast<T*>(GetCellView(templatePath));
    }

    // Asks the delegate for the row count and sizes again, drops every shown view into its pool, scrolls to
    // `normalizedPosition` (clamped to 0..1) and shows the rows now in sight.
    void ReloadData(float normalizedPosition = 0.0f);
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float position);

    int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
    // Views now showing rows, in row order.
    std::vector<RecyclingCellView*> ActiveCellViews() const;
    // Every view the scroller has made so far (shown or pooled).
    int CreatedCellViews() const { return _created; }
    // Offset of the row's top from the content's top.
    float CellOffset(int dataIndex) const;

protected:
    void LateUpdate() override;

private:
    IRecyclingScrollerDelegate* Delegate() const { return _delegateOwner.Get() ? _delegate : nullptr; }
    Engine::RectTransform* ContentRect() const;
    float ViewportHeight() const;
    float ScrollOffset() const;
    void RefreshVisible();
    void Recycle(RecyclingCellView* view);

    IRecyclingScrollerDelegate* _delegate = nullptr;
    Engine::WeakRef<Engine::Component> _delegateOwner;
    std::vector<float> _sizes;
    std::vector<float> _offsets;
    float _contentHeight = 0.0f;
    int _first = 0, _last = -1; // rows shown now, inclusive
    std::map<int, Engine::WeakRef<RecyclingCellView>> _active;
    std::map<std::string, std::vector<Engine::WeakRef<RecyclingCellView>>> _pool;
    int _created = 0;
    float _lastOffset = -1.0f;
    float _lastViewport = -1.0f;
};

} // namespace Shared::UI::List
