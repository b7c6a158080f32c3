#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "app/mvvm/Model.h"
#include "app/timer/CountTimer.h"
#include "app/ui/slidebox/SlideEvent.h"
#include "engine/core/Event.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "uikit/slidebox/IContentData.h"

namespace Shared::UI::SlideBox {

// Which card sits in which slot of a wrap-around carousel: the centre (0), two to the right (1, 2) and two to
// the left (-1, -2). Each move publishes one SlideEvent per moving card. Contents holds one entry per card
// (padded, see Load), Datas one per page dot.
template <typename TData> class SlideBoxModel : public Shared::MVVM::Model {
    static_assert(std::is_base_of_v<IContentData, TData>, "carousel items are IContentData");

public:
    static constexpr int CENTER = 0;
    static constexpr int NEXT_01 = 1;
    static constexpr int NEXT_02 = 2;
    static constexpr int PREV_01 = -1;
    static constexpr int PREV_02 = -2;

    std::vector<TData> Datas;
    std::vector<TData> Contents;

    Engine::Rx::ReadOnlyReactiveProperty<int> DataIndex() const { return _dataIndex.ToReadOnly(); }
    Engine::Rx::ReadOnlyReactiveProperty<int> Index() const { return _index.ToReadOnly(); }
    Engine::Rx::Observable<Engine::Unit> OnLoad() const { return _onLoad; }
    Engine::Rx::Observable<SlideEvent> OnSlide() const { return _onSlide; }
    Engine::Rx::Observable<TData> OnSelect() const { return _onSelect; }

    // The timer goes with the model, so nothing ticks for a carousel that is gone.
    void Dispose() override { StopAutoSlide(); }
    virtual bool IsAutoSlide() const { return false; }
    virtual float _auto_slide_inverval() const { return 5.0f; }
    // Builds Contents and Datas, then fires OnLoad.
    virtual void Load() {
        Build();
        _onLoad.OnNext();
    }
    // Builds Contents and Datas without OnLoad.
    void UpdateData() { Build(); }
    virtual std::vector<TData> CreateContents() { return {}; }
    virtual void FireSelectEvent(const TData& item) { _onSelect.OnNext(item); }
    bool CanSlide() const { return Contents.size() > 1; }

    void GoNext() {
        const int n = static_cast<int>(Contents.size());
        if (n <= 1)
            return;
        const int next = _index.Value() + 1;
        SetIndex(next >= n ? 0 : next, false);
        RestartAutoSlide();
    }
    void GoPrev() {
        const int n = static_cast<int>(Contents.size());
        if (n <= 1)
            return;
        const int prev = _index.Value() - 1;
        SetIndex(prev < 0 ? n - 1 : prev, false);
        RestartAutoSlide();
    }

    // Puts card nextIndex in the centre and publishes the five slides of the move (one for a single card).
    void SetIndex(int nextIndex, bool isForce) {
        const int n = static_cast<int>(Contents.size());
        if (nextIndex < 0 || nextIndex >= n)
            return;
        if (n == 1) {
            _onSlide.OnNext(SlideEvent(0, CENTER, CENTER, isForce));
            return;
        }
        const int next1 = nextIndex + 1 >= n ? 0 : nextIndex + 1;
        const int next2 = next1 + 1 >= n ? 0 : next1 + 1;
        const int prev1 = nextIndex - 1 < 0 ? n - 1 : nextIndex - 1;
        const int prev2 = prev1 - 1 < 0 ? n - 1 : prev1 - 1;
        const int current = _index.Value();
        bool forward;
        if (nextIndex == 0)
            forward = current == n - 1;
        else if (nextIndex == n - 1)
            forward = current != 0 && current < nextIndex;
        else
            forward = current < nextIndex;
        if (forward)
            ToNext(nextIndex, next1, next2, prev1, prev2, isForce);
        else
            ToPrev(nextIndex, next1, next2, prev1, prev2, isForce);
        _index.SetValue(nextIndex);
        _dataIndex.SetValue(DataIndexOf(nextIndex));
    }

    void ToNext(int center, int next1, int next2, int prev1, int prev2, bool isForce) {
        _onSlide.OnNext(SlideEvent(prev2, PREV_01, PREV_02, isForce));
        _onSlide.OnNext(SlideEvent(prev1, CENTER, PREV_01, isForce));
        _onSlide.OnNext(SlideEvent(center, NEXT_01, CENTER, isForce));
        _onSlide.OnNext(SlideEvent(next1, NEXT_02, NEXT_01, isForce));
        _onSlide.OnNext(SlideEvent(next2, NEXT_02, NEXT_02, isForce));
    }
    void ToPrev(int center, int next1, int next2, int prev1, int prev2, bool isForce) {
        _onSlide.OnNext(SlideEvent(prev2, PREV_02, PREV_02, isForce));
        _onSlide.OnNext(SlideEvent(prev1, PREV_02, PREV_01, isForce));
        _onSlide.OnNext(SlideEvent(center, PREV_01, CENTER, isForce));
        _onSlide.OnNext(SlideEvent(next1, CENTER, NEXT_01, isForce));
        _onSlide.OnNext(SlideEvent(next2, NEXT_01, NEXT_02, isForce));
    }

    // Moves on by itself every _auto_slide_inverval seconds (each move restarts the wait), when the
    // subclass asks for it and there is more than one card.
    void StartAutoSlide() {
        if (!CanSlide() || !IsAutoSlide())
            return;
        // One timer for the model's life, started again: GoNext runs inside the timer's own callback, so
        // the timer must not be replaced (destroyed) there.
        if (!_timer)
            _timer = std::make_unique<Shared::Timer::CountTimer>();
        _timer->Start(_auto_slide_inverval(), [this] { GoNext(); });
    }
    void StopAutoSlide() {
        if (_timer)
            _timer->Dispose();
    }
    bool IsAutoSliding() const { return _timer && _timer->IsPlaying(); }

protected:
    Engine::Rx::ReactiveProperty<int> _dataIndex{0};
    Engine::Rx::ReactiveProperty<int> _index{0};
    Engine::Rx::Subject<Engine::Unit> _onLoad;
    Engine::Rx::Subject<SlideEvent> _onSlide;
    Engine::Rx::Subject<TData> _onSelect;
    std::unique_ptr<Shared::Timer::CountTimer> _timer;

private:
    void RestartAutoSlide() {
        StopAutoSlide();
        StartAutoSlide();
    }

    // Two or three items are repeated in order up to a whole number of rounds that is at least five
    // cards (A B A B A B, A B C A B C): five slots need five cards, and whole rounds keep the same item
    // from sitting next to itself where the row wraps.
    void Build() {
        auto list = CreateContents();
        const size_t given = list.size();
        if (given == 2 || given == 3) {
            const size_t target = (5 + given - 1) / given * given;
            for (size_t i = 0; list.size() < target; ++i)
                list.push_back(list[i % given]);
        }
        Contents = std::move(list);
        Datas = CreateContents();
        // A new load may bring fewer cards: the centre stays on a card that exists.
        if (_index.Value() >= static_cast<int>(Contents.size()))
            _index.SetValue(0);
        _dataIndex.SetValue(Contents.empty() ? 0 : DataIndexOf(_index.Value()));
    }

    int DataIndexOf(int contentIndex) const {
        if (contentIndex < 0 || contentIndex >= static_cast<int>(Contents.size()))
            return 0;
        const int id = Contents[static_cast<size_t>(contentIndex)].Id();
        for (size_t i = 0; i < Datas.size(); ++i)
            if (Datas[i].Id() == id)
                return static_cast<int>(i);
        return 0;
    }
};

} // namespace Shared::UI::SlideBox
