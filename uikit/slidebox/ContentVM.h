#pragma once

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "app/button/BaseButton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Shared::UI::SlideBox {

// A card of the carousel: it moves itself between slots, _size apart, at full scale in the centre and
// _noCenterScale elsewhere. A slide is placed at once (forced) or animated over _duration.
template <typename TData> class ContentVM : public Engine::Component {
public:
    Engine::WeakRef<Engine::RectTransform> _rt;
    Engine::WeakRef<BaseButton> _btn;
    float _size = 0.0f;
    float _noCenterScale = 0.8f;
    float _duration = 0.3f;
    bool IsPlaying = false;

    // Stores the item and the press action; a subclass calls this first, then fills in its look.
    virtual void SetData(const TData& data, std::function<void()> onClick) {
        _data = data;
        _onClick = std::move(onClick);
    }

    // From slot `from` to slot `to`; a slide still running is finished at once first.
    virtual void Slide(int from, int to, bool isForce) {
        Stop();
        const bool isCenter = to == 0;
        if (isForce) {
            Place(_size * static_cast<float>(to), ScaleAt(to));
            OnStartSlide(isCenter);
            OnCompleteSlide(isCenter);
            return;
        }
        IsPlaying = true;
        OnStartSlide(isCenter);
        const float fromX = _size * static_cast<float>(from), toX = _size * static_cast<float>(to);
        const float fromScale = ScaleAt(from), toScale = ScaleAt(to);
        Place(fromX, fromScale);
        Engine::WeakRef<ContentVM> self = Engine::RefOf(this);
        auto setX = [self](float x) {
            if (auto* card = self.Get())
                card->Place(x, std::nullopt);
        };
        auto setScale = [self](float s) {
            if (auto* card = self.Get())
                card->Place(std::nullopt, s);
        };
        _seq = Engine::Tweens::MakeSequence();
        _seq.Append(Engine::Tweens::Value(fromX, toX, _duration, setX))
            .Join(Engine::Tweens::Value(fromScale, toScale, _duration, setScale))
            .OnComplete([self, isCenter] {
                if (auto* card = self.Get()) {
                    card->IsPlaying = false;
                    card->OnCompleteSlide(isCenter);
                }
            })
            .SetLink(this)
            .Play();
    }

    // Finishes a running slide at once (its end state and completion), then forgets it.
    void Stop() {
        if (_seq.IsActive() && !_seq.IsComplete())
            _seq.Complete();
        _seq = Engine::Sequence();
        IsPlaying = false;
    }

    const TData& Data() const { return _data; }

protected:
    virtual void OnStartSlide(bool /*isCenter*/) {}
    virtual void OnCompleteSlide(bool /*isCenter*/) {}

    void Start() override {
        if (auto* btn = _btn.Get())
            btn->OnClick()
                .Subscribe([this](const Engine::Unit&) {
                    if (_onClick)
                        _onClick();
                })
                .AddTo(this);
    }
    void OnDestroy() override { _seq.Kill(); }

    TData _data{};
    std::function<void()> _onClick;
    Engine::Sequence _seq;

private:
    float ScaleAt(int slot) const { return slot == 0 ? 1.0f : _noCenterScale; }
    void Place(std::optional<float> x, std::optional<float> scale) {
        auto* rt = _rt.Get();
        if (!rt)
            return;
        if (x) {
            auto pos = rt->AnchoredPosition();
            pos.x = *x;
            rt->SetAnchoredPosition(pos);
        }
        if (scale)
            rt->GetTransform().SetLocalScale(glm::vec3(*scale, *scale, 1.0f));
    }
};

} // namespace Shared::UI::SlideBox
