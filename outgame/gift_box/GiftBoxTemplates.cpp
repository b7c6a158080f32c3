/*
 * Builds two present-box templates from one shared tree. BuildBox makes the parts, AddStates gives
 * the animator its states, and BuildAnimView and BuildView each add their own view and hand it the
 * images. The movement is computed, not keyframed: samplers turn a time into a pose through
 * PoseClosed and PoseOpen, which keep nothing between calls. Each sampler holds its own copy of
 * the weak references, so the parts must be complete before AddStates runs.
 */
#include "outgame/gift_box/GiftBoxTemplates.h"

#include <algorithm>
#include <cmath>

#include "app/settings/SoundPath.h"
#include "app/settings/TemplatePath.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/gift_box/GiftBoxAnimView.h"
#include "outgame/gift_box/GiftBoxView.h"

namespace Kel::GiftBox {

namespace {

const glm::vec2 BoxSize{280.0f, 280.0f};
// Shared by the box, its button and the path of the rewards, so changing it moves all three
// together.
const glm::vec2 BoxPos{0.0f, -70.0f};

// The parts the animator states pose.
struct BoxParts {
    // Hint stays empty in a box made by BuildView; Show passes over an empty reference.
    Engine::WeakRef<Engine::GameObject> Box, Close, Top, Btm, Thumbs, Hint;
    Engine::WeakRef<Engine::CanvasGroup> Group;
};

void Show(const Engine::WeakRef<Engine::GameObject>& obj, bool shown) {
    // Samplers call this again and again, so the object is touched only when its state really
    // changes.
    if (auto* o = obj.Get(); o && o->ActiveSelf() != shown)
        o->SetActive(shown);
}

void Place(const Engine::WeakRef<Engine::GameObject>& obj, glm::vec2 pos, float scale, float angle = 0.0f) {
    if (auto* o = obj.Get()) {
        if (auto* rect = o->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(pos);
        o->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
        o->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
}

// The whole, unopened box; `wobble` is its tilt in degrees. The lid is hidden here but still put
// back to its place and full colour, because PoseOpen leaves it moved, turned and faded, and the
// next opening must start with it intact.
void PoseClosed(const BoxParts& p, float scale, float wobble) {
    Show(p.Close, true);
    Show(p.Top, false);
    Show(p.Btm, false);
    Show(p.Thumbs, false);
    Place(p.Box, BoxPos, scale, wobble);
    Place(p.Top, {0.0f, 0.0f}, 1.0f);
    if (auto* top = p.Top.Get())
        if (auto* image = top->GetComponent<Engine::Image>())
            image->SetColor(Engine::Colors::White);
}

// The lid flies up and off, the rewards rise out of the box and grow.
void PoseOpen(const BoxParts& p, float t) {
    // The first fifth is a squeeze of the closed box: the scale dips to 0.92 at t = 0.1 and is
    // back at 1 by t = 0.2, so the change to the open images happens at normal size.
    float squash = t < 0.2f ? std::sin(t / 0.2f * 3.14159f) * 0.08f : 0.0f;
    if (t < 0.2f) {
        PoseClosed(p, 1.0f - squash, 0.0f);
        return;
    }
    // Stretches the remaining time to 0..1; t = 0.6 gives u = 0.5.
    float u = (t - 0.2f) / 0.8f;
    Show(p.Close, false);
    // The lid flies off and fades away.
    Show(p.Top, u < 1.0f);
    if (auto* top = p.Top.Get())
        if (auto* image = top->GetComponent<Engine::Image>()) {
            auto c = image->GetColor();
            // The lid stays opaque until u = 0.4 and then fades evenly: half gone at u = 0.7,
            // invisible at u = 1.
            c.a = 1.0f - std::clamp((u - 0.4f) / 0.6f, 0.0f, 1.0f);
            image->SetColor(c);
        }
    Show(p.Btm, true);
    Show(p.Thumbs, true);
    Place(p.Box, BoxPos, 1.0f);
    // The factor 1.5 ends the flight at u = 2/3, while the fade still runs. The lid stops 120 to
    // the right and 200 up, turned by -30 degrees.
    float lift = Engine::EvaluateEase(Engine::Ease::OutCubic, std::min(1.0f, u * 1.5f));
    Place(p.Top, {lift * 120.0f, lift * 200.0f}, 1.0f, -30.0f * lift);
    Place(p.Btm, {0.0f, 0.0f}, 1.0f);
    // OutBack runs past 1 before settling, so the rewards overshoot a little. They go from y = -70
    // + 40 = -30 up to 130, growing from nothing; the max keeps the scale from turning negative.
    float rise = Engine::EvaluateEase(Engine::Ease::OutBack, u);
    Place(p.Thumbs, {0.0f, BoxPos.y + 40.0f + rise * 160.0f}, std::max(0.0f, rise));
}

// `withShowHide` adds the two states that use the hint and the group's alpha. "Idle" has no
// sampler and so poses nothing.
void AddStates(Engine::Animator& anim, const BoxParts& parts, bool withShowHide) {
    anim.AddState("Idle", 0.0f);
    if (withShowHide) {
        anim.AddState("Show", 0.45f);
        anim.SetStateSampler("Show", [parts](float t) {
            t = std::clamp(t, 0.0f, 1.0f);
            PoseClosed(parts, Engine::EvaluateEase(Engine::Ease::OutBack, t), 0.0f);
            // The hint waits until the box has reached full size.
            Show(parts.Hint, t >= 1.0f);
            // Undoes the fade of "Hide", which leaves the group at alpha 0.
            if (auto* g = parts.Group.Get())
                g->Alpha = 1.0f;
        });
        anim.AddState("Hide", 0.3f);
        anim.SetStateSampler("Hide", [parts](float t) {
            if (auto* g = parts.Group.Get())
                g->Alpha = 1.0f - std::clamp(t, 0.0f, 1.0f);
        });
    }
    anim.AddState("Open", 0.9f);
    anim.SetStateSampler("Open", [parts](float t) {
        Show(parts.Hint, false);
        PoseOpen(parts, std::clamp(t, 0.0f, 1.0f));
    });
    // "Opened" and "Close" have no length: they set the end pose of an opening, or the closed box,
    // without playing anything.
    anim.AddState("Opened", 0.0f);
    anim.SetStateSampler("Opened", [parts](float) { PoseOpen(parts, 1.0f); });
    anim.AddState("Close", 0.0f);
    anim.SetStateSampler("Close", [parts](float) { PoseClosed(parts, 1.0f, 0.0f); });
    anim.AddState("Jump", 0.6f, true);
    anim.SetStateSampler("Jump", [parts](float t) {
        float hop = std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159f);
        // Must come before the Place below, since it also resets the box's position and tilt.
        PoseClosed(parts, 1.0f, 0.0f);
        // Up 40 at t = 0.5, tilting 6 degrees one way at a quarter and the other way at three
        // quarters. Both values return to 0 at the end, so the box lands upright where it began.
        Place(parts.Box, BoxPos + glm::vec2(0.0f, hop * 40.0f), 1.0f, std::sin(t * 6.2832f) * 6.0f);
    });
}

// Hands the finished parts from BuildBox to its callers. The raw pointers serve only during
// building; views and samplers keep weak references made from them.
struct BuiltBox {
    BoxParts Parts;
    Engine::Image* Top = nullptr;
    Engine::Image* Btm = nullptr;
    Engine::Image* Close = nullptr;
    Engine::RectTransform* Thumbs = nullptr;
    Engine::Animator* Anim = nullptr;
};

BuiltBox BuildBox(Engine::GameObject& root) {
    BuiltBox b;
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({520.0f, 600.0f});
    b.Parts.Group = Engine::RefOf(root.AddComponent<Engine::CanvasGroup>());
    auto* box = Engine::UiFactory::CreateRect("Box", &root.GetTransform(), BoxSize, BoxPos);
    auto* boxT = &box->GetTransform();
    b.Btm = Engine::UiFactory::CreateImage("OpenBtm", boxT, BoxSize);
    b.Top = Engine::UiFactory::CreateImage("OpenTop", boxT, BoxSize);
    b.Close = Engine::UiFactory::CreateImage("Close", boxT, BoxSize);
    // The images must not take the taps intended for a button over the box.
    for (auto* image : {b.Btm, b.Top, b.Close})
        image->RaycastTarget = false;
    // A child of the root and not of the box, so the squeeze and tilt leave the rewards alone.
    // PoseOpen therefore works out their height from BoxPos itself.
    auto* thumbs = Engine::UiFactory::CreateRect("Thumbs", &root.GetTransform(), {480.0f, 150.0f});
    // Places the thumbnails side by side, so GiftBoxAnimView only has to add them.
    auto* layout = thumbs->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout->ChildAlignment = Engine::TextAnchor::MiddleCenter;
    layout->Spacing = 16.0f;
    b.Thumbs = thumbs;
    b.Parts.Box = Engine::RefOf(&box->GetGameObject());
    b.Parts.Close = Engine::RefOf(&b.Close->GetGameObject());
    b.Parts.Top = Engine::RefOf(&b.Top->GetGameObject());
    b.Parts.Btm = Engine::RefOf(&b.Btm->GetGameObject());
    b.Parts.Thumbs = Engine::RefOf(&thumbs->GetGameObject());
    b.Anim = root.AddComponent<Engine::Animator>();
    return b;
}

void BuildAnimView(Engine::GameObject& root) {
    BuiltBox b = BuildBox(root);
    auto* hint = Engine::UiFactory::CreateText("Hint", &root.GetTransform(), "Open the gift!", 36.0f,
                                               {400.0f, 56.0f}, Engine::Colors::White);
    hint->SetAlignment(Engine::TextAnchor::MiddleCenter);
    hint->GetRectTransform()->SetAnchoredPosition({0.0f, -250.0f});
    hint->RaycastTarget = false;
    b.Parts.Hint = Engine::RefOf(&hint->GetGameObject());
    // The whole box is the open button.
    auto* open = Engine::UiFactory::CreateButton("OpenBtn", &root.GetTransform(), "", {320.0f, 320.0f},
                                                 {0.0f, 0.0f, 0.0f, 0.0f}, Engine::Colors::White, BoxPos);
    // The hint is already in Parts here; set any later, it would be missing from the samplers'
    // copies.
    AddStates(*b.Anim, b.Parts, true);

    auto* view = root.AddComponent<GiftBoxAnimView>();
    view->_anim = Engine::RefOf(b.Anim);
    view->_thumbRoot = Engine::RefOf(b.Thumbs);
    view->_thumbTemplate = ProjectName::Common::TemplatePath::RewardThumb;
    // This button is transparent and 320 wide against the box's 280, so a tap just beside the box
    // counts too.
    view->_openBtn = Engine::RefOf(open);
    view->_atlas = GiftBoxTemplates::Atlas;
    view->_openTop = Engine::RefOf(b.Top);
    view->_openBtm = Engine::RefOf(b.Btm);
    view->_close = Engine::RefOf(b.Close);
    view->_openSe = ProjectName::Common::SoundPath::SE_ITEM_GET;
}

void BuildView(Engine::GameObject& root) {
    BuiltBox b = BuildBox(root);
    // No appearing or hiding and no hint: this box only has the closed, opening, opened and
    // jumping poses besides "Idle".
    AddStates(*b.Anim, b.Parts, false);
    auto* view = root.AddComponent<GiftBoxView>();
    view->_atlas = GiftBoxTemplates::Atlas;
    view->_openTop = Engine::RefOf(b.Top);
    view->_openBtm = Engine::RefOf(b.Btm);
    view->_close = Engine::RefOf(b.Close);
    view->_itemRoot = Engine::RefOf(b.Thumbs);
}

} // namespace

void GiftBoxTemplates::Register(Engine::Runtime& runtime) {
    runtime.GetResources().RegisterTemplate(AnimViewPath, BuildAnimView);
    runtime.GetResources().RegisterTemplate(ViewPath, BuildView);
}

} // namespace Kel::GiftBox
