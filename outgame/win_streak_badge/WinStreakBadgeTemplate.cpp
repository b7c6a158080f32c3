/*
 * Builds the win streak badge in code and registers it as a template: Register hands over Build,
 * which creates the images and texts, adds an animator and wires them into a WinStreakVM. The
 * animator's states are samplers, functions that set positions, alpha and scale from a time t,
 * through Pose and BadgeScale. Two count texts share one spot, and each state decides how much of
 * either shows. The samplers hold weak references and skip a widget that is gone.
 */
#include "outgame/win_streak_badge/WinStreakBadgeTemplate.h"

#include <algorithm>
#include <cmath>

#include "app/settings/SoundPath.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/sprite/SvgSpriteLibrary.h"
#include "outgame/win_streak_badge/WinStreakVM.h"

namespace Kel::WinStreak {

namespace {

const Engine::Color Ink{0.35f, 0.12f, 0.02f, 1.0f};
const glm::vec2 CountPos{0.0f, -26.0f};

struct Parts {
    Engine::WeakRef<Engine::GameObject> Badge;
    Engine::WeakRef<Engine::Text> Current, Prev;
};

// Sets position, alpha and scale on each call, so a state that cuts another short leaves nothing
// of it behind. The colour is read back first so that only its alpha changes.
void Pose(const Engine::WeakRef<Engine::Text>& text, glm::vec2 offset, float alpha, float scale = 1.0f) {
    auto* t = text.Get();
    if (!t)
        return;
    t->GetRectTransform()->SetAnchoredPosition(CountPos + offset);
    auto c = t->GetColor();
    c.a = alpha;
    t->SetColor(c);
    t->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

void BadgeScale(const Parts& p, float s) {
    if (auto* b = p.Badge.Get())
        b->GetTransform().SetLocalScale(glm::vec3(s, s, 1.0f));
}

// The old count slides up and out while the new one rises in; the flame pops.
void Up(const Parts& p, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Halfway, u is 0.875: the old count is 52.5 up at alpha 0.125, the new one 7.5 below its
    // place at alpha 0.875.
    float u = Engine::EvaluateEase(Engine::Ease::OutCubic, t);
    Pose(p.Prev, {0.0f, 60.0f * u}, 1.0f - u);
    Pose(p.Current, {0.0f, -60.0f * (1.0f - u)}, u,
         0.8f + 0.2f * Engine::EvaluateEase(Engine::Ease::OutBack, t));
    // Half a sine wave: the badge swells to 1.15 midway and is back at 1 by the end.
    BadgeScale(p, 1.0f + 0.15f * std::sin(t * 3.14159f));
}

void Build(Engine::GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({320.0f, 340.0f});
    auto* title = Engine::UiFactory::CreateText("Title", &root.GetTransform(), "Win Streak", 34.0f,
                                                {300.0f, 50.0f}, Engine::Colors::White);
    title->SetAlignment(Engine::TextAnchor::MiddleCenter);
    title->GetRectTransform()->SetAnchoredPosition({0.0f, 145.0f});
    auto* badge = SvgSpriteLibrary::CreateImage("Badge", &root.GetTransform(), "Sprites/WinStreak/badge",
                                                {210.0f, 210.0f}, {0.0f, 10.0f});
    badge->RaycastTarget = false;
    // A child of the badge, as the two counts are, so it follows the badge's scale; the title and
    // the ribbon hang on the root and keep their size.
    auto* thunder = SvgSpriteLibrary::CreateImage(
        "Thunder", &badge->GetTransform(), "Sprites/WinStreak/thunder", {70.0f, 70.0f}, {82.0f, 70.0f});
    thunder->RaycastTarget = false;
    auto* prev =
        Engine::UiFactory::CreateText("PrevCount", &badge->GetTransform(), "0", 72.0f, {160.0f, 90.0f}, Ink);
    prev->SetAlignment(Engine::TextAnchor::MiddleCenter);
    prev->GetRectTransform()->SetAnchoredPosition(CountPos);
    auto* current = Engine::UiFactory::CreateText("CurrentCount", &badge->GetTransform(), "0", 72.0f,
                                                  {160.0f, 90.0f}, Ink);
    current->SetAlignment(Engine::TextAnchor::MiddleCenter);
    current->GetRectTransform()->SetAnchoredPosition(CountPos);
    auto* ribbon = SvgSpriteLibrary::CreateImage(
        "BestLabel", &root.GetTransform(), "Sprites/WinStreak/ribbon", {200.0f, 48.0f}, {0.0f, -122.0f});
    ribbon->RaycastTarget = false;
    auto* best = Engine::UiFactory::CreateText("Text", &ribbon->GetTransform(), "BEST!", 30.0f,
                                               {180.0f, 44.0f}, Engine::Colors::White);
    best->SetAlignment(Engine::TextAnchor::MiddleCenter);

    // Captured by value in the samplers below, which run after Build has returned, when a raw
    // pointer could dangle.
    Parts p{Engine::RefOf(&badge->GetGameObject()), Engine::RefOf(current), Engine::RefOf(prev)};
    auto* anim = root.AddComponent<Engine::Animator>();
    anim->AddState("Idle", 1.2f, true);
    anim->SetStateSampler("Idle", [p](float t) {
        Pose(p.Prev, {}, 0.0f);
        Pose(p.Current, {}, 1.0f);
        // A full sine wave as t goes from 0 to 1, between 0.96 and 1.04, so the loop joins without
        // a jump.
        BadgeScale(p, 1.0f + 0.04f * std::sin(t * 6.2832f));
    });
    // The same pose as Idle but without the pulse; the sampler ignores its time.
    anim->AddState("IdleZero", 0.0f);
    anim->SetStateSampler("IdleZero", [p](float) {
        Pose(p.Prev, {}, 0.0f);
        Pose(p.Current, {}, 1.0f);
        BadgeScale(p, 1.0f);
    });
    anim->AddState("Up", 0.7f);
    anim->SetStateSampler("Up", [p](float t) { Up(p, t); });
    anim->AddState("UpFromZero", 0.7f);
    anim->SetStateSampler("UpFromZero", [p](float t) { Up(p, t); });
    // The count shakes, then falls away to the 0 it would become.
    anim->AddState("ConfirmReset", 1.0f);
    anim->SetStateSampler("ConfirmReset", [p](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // The shake fades out: its reach shrinks from 4 at t = 0 to 0 at t = 0.5, where the fall
        // takes over without a jump.
        float shake = t < 0.5f ? std::sin(t * 60.0f) * 8.0f * (0.5f - t) : 0.0f;
        // At t = 0.75 the ease gives 0.125: the current count is 8.75 down at alpha 0.875, and the
        // other text 43.75 above its place at alpha 0.125.
        float fall = t < 0.5f ? 0.0f : Engine::EvaluateEase(Engine::Ease::InCubic, (t - 0.5f) / 0.5f);
        Pose(p.Current, {shake, -70.0f * fall}, 1.0f - fall);
        Pose(p.Prev, {0.0f, 50.0f * (1.0f - fall)}, fall);
        BadgeScale(p, 1.0f);
    });

    auto* vm = root.AddComponent<WinStreakVM>();
    vm->_anim = Engine::RefOf(anim);
    vm->_title = Engine::RefOf(&title->GetGameObject());
    vm->_currentCount = Engine::RefOf(current);
    vm->_prevCount = Engine::RefOf(prev);
    vm->_bestLabel = Engine::RefOf(&ribbon->GetGameObject());
    vm->_thunderEffect = Engine::RefOf(&thunder->GetGameObject());
    vm->_confirmResetSe = ProjectName::Common::SoundPath::SE_INGAME_FAIL;
}

} // namespace

void WinStreakBadgeTemplate::Register(Engine::Runtime& runtime) {
    runtime.GetResources().RegisterTemplate(Path, Build);
}

} // namespace Kel::WinStreak
