/*
 * Lays the panels side by side in slot order and moves their common root so that the current one
 * shows. Bind follows two model values: the index drives the slide, while the type drives the hide
 * and show messages. The model's tween flag links the slides: an index change during a slide is
 * not acted on at once but picked up when that slide completes.
 */
#include "outgame/home_panel/PanelMoverVM.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace ProjectName::Home {

void PanelMoverVM::Init(std::shared_ptr<PanelMoverModel> model) {
    // Layout comes first so that _panelWidth is measured before ChangePanel turns an index into an
    // offset.
    if (model)
        AdjustContentsSizeAndPosition(model->Types());
    VM::Init(std::move(model));
}

void PanelMoverVM::AdjustContentsSizeAndPosition(const std::vector<PanelType>& types) {
    // Panels whose type has no slot are switched off.
    for (auto& entry : _panels)
        if (auto* r = entry.Root.Get())
            r->GetGameObject().SetActive(std::find(types.begin(), types.end(), entry.Type) != types.end());
    if (auto* root = _root.Get())
        _panelWidth = root->Size().x;
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto it = std::find_if(_panels.begin(), _panels.end(),
                               [&](const PanelMoveData& d) { return d.Type == types[i] && d.Root.Get(); });
        // A slot with no panel of its type is left empty rather than failing the scene.
        if (it == _panels.end())
            continue;
        auto* r = it->Root.Get();
        r->SetSizeDelta({_panelWidth, r->Size().y});
        // At a width of 640, slots 0, 1 and 2 sit at x = 0, 640 and 1280.
        r->SetAnchoredPosition({_panelWidth * static_cast<float>(i), r->AnchoredPosition().y});
    }
}

void PanelMoverVM::Bind() {
    auto& model = *GetModel();
    // The opening panel is placed without a slide.
    ChangePanel(model.CurrentIndex().Value(), false);
    std::weak_ptr<PanelMoverModel> weak = GetModel();
    bool first = true;
    model.CurrentIndex()
        .Subscribe([this, weak, first](int index) mutable {
            // Skips the value delivered on subscribing, which the call above has already shown.
            if (first) {
                first = false;
                return;
            }
            auto m = weak.lock();
            if (m && !m->IsTweenPlaying().Value())
                ChangePanel(index, true);
        })
        .AddTo(this);
    // Starts at the current type so that the first value delivered announces nothing.
    auto previous = std::make_shared<PanelType>(model.CurrentType().Value());
    model.CurrentType()
        .Subscribe([previous](PanelType type) {
            if (type == *previous)
                return;
            // The stored type is updated before publishing, so a change made by a message handler
            // compares against the new panel. Hide goes out before show.
            const PanelType old = *previous;
            *previous = type;
            Engine::Rx::MessageBroker::Default().Publish(PanelHideMessage(old));
            Engine::Rx::MessageBroker::Default().Publish(PanelShowMessage(type));
        })
        .AddTo(this);
}

void PanelMoverVM::ChangePanel(int index, bool slide) {
    auto* root = _root.Get();
    auto& model = GetModel();
    if (!root || !model)
        return;
    // The root moves opposite to the slot: index 2 at width 640 gives -1280.
    const float target = -static_cast<float>(index) * _panelWidth;
    // This also ends the chain of completions: when a finished slide calls back in and the index
    // has not changed, the root is already at the target and no new slide starts.
    if (std::fabs(root->AnchoredPosition().x - target) < 1e-3f)
        return;
    _tween.Kill();
    if (!slide) {
        root->SetAnchoredPosition({target, root->AnchoredPosition().y});
        // The slide that would have cleared the flag on completion was just killed, so it is
        // cleared here.
        model->SetTweenPlaying(false);
        return;
    }
    model->SetTweenPlaying(true);
    // The callbacks hold weak references, as the root, the view or the model may be gone when they
    // run.
    auto rootRef = Engine::RefOf(root);
    std::weak_ptr<PanelMoverModel> weak = model;
    _tween = Engine::Tweens::To<float>(
                 [rootRef] {
                     auto* r = rootRef.Get();
                     return r ? r->AnchoredPosition().x : 0.0f;
                 },
                 [rootRef](float x) {
                     if (auto* r = rootRef.Get())
                         r->SetAnchoredPosition({x, r->AnchoredPosition().y});
                 },
                 target, SlideSeconds)
                 .SetEase(Engine::Ease::OutCubic)
                 .SetLink(root)
                 .OnComplete([self = Engine::RefOf(this), weak, rootRef] {
                     auto m = weak.lock();
                     if (!m)
                         return;
                     // Cleared before the call below, which sets the flag again if another slide
                     // is needed.
                     m->SetTweenPlaying(false);
                     // A tab chosen while the strip slid: end on the panel now current.
                     if (auto* vm = self.Get(); vm && rootRef.Get())
                         vm->ChangePanel(m->CurrentIndex().Value(), true);
                 });
}

} // namespace ProjectName::Home
