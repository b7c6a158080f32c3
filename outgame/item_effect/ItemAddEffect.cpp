/*
 * Runs a burst of pooled items from random points near an anchor into a destination icon. Play
 * builds the pool on first use, gives each item its own tween sequence, and waits until a shared
 * counter shows that all have arrived. Callbacks in each sequence trigger the sounds, the shine
 * and the icon pulse. These go through time gates kept on the component, so many arrivals close
 * together give only a few effects.
 */
#include "outgame/item_effect/ItemAddEffect.h"

#include <functional>
#include <memory>
#include <random>

#include "app/sound/KelAudioManager.h"
#include "app/util/KelRandom.h"
#include "engine/anim/Animator.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "outgame/item_effect/ShineEffect.h"

namespace ProjectName::Common {

namespace {

// An empty or reversed range gives `a`, as the standard distribution requires its lower bound not
// to exceed the upper one.
float RandomRange(float a, float b) {
    if (b <= a)
        return a;
    return std::uniform_real_distribution<float>(a, b)(KelRandom::Engine());
}

} // namespace

void ItemAddEffect::CreateItems() {
    if (_isCreate)
        return;
    // Set before the loop, so a missing template is not tried again on later calls.
    _isCreate = true;
    auto& resources = Engine::Runtime::Current().GetResources();
    for (int i = 0; i < _coinCount; ++i) {
        Engine::GameObject* item = resources.HasTemplate(_itemTemplate)
                                       ? resources.Instantiate(_itemTemplate, &GetTransform())
                                       : nullptr;
        // Stops at the first failure, so the pool may hold fewer than _coinCount items, or none.
        if (!item)
            break;
        item->SetActive(false);
        item->GetTransform().SetLocalScale(glm::vec3(0.0f));
        // Both lists grow together: index i in _items and in _anims means the same item, and Play
        // relies on that.
        _items.push_back(Engine::RefOf(item->GetComponent<Engine::RectTransform>()));
        _anims.push_back(Engine::RefOf(item->GetComponent<Engine::Animator>()));
    }
}

void ItemAddEffect::PlaySE(const std::string& name) {
    auto* audio = KelAudioManager::I();
    if (!audio || name.empty())
        return;
    double now = Engine::Time::Now();
    // Start and arrival sounds share this gate. With a delay of 0.1, requests at 0.00, 0.05 and
    // 0.12 seconds play the first and third; a refused request does not restart the delay. The
    // stored time begins far in the past, so the first request passes.
    if (now - _lastPlaySeTime < _seDelay)
        return;
    _lastPlaySeTime = now;
    ++_soundCount;
    audio->PlaySE(name);
}

void ItemAddEffect::PlayArrivalShine(const glm::vec3& dest) {
    double now = Engine::Time::Now();
    if (now - _lastPlayShineEffecttime < _shineDelay)
        return;
    // The time is stamped even when no shine effect is set.
    _lastPlayShineEffecttime = now;
    if (auto* shine = _shineEffect.Get()) {
        shine->MoveTo(dest);
        shine->Play();
    }
}

void ItemAddEffect::PunchIcon(const Engine::WeakRef<Engine::RectTransform>& dest) {
    auto* icon = dest.Get();
    if (!icon)
        return;
    double now = Engine::Time::Now();
    if (now - _lastPlayIconPunchScaleTime < _iconScaleDelay)
        return;
    _lastPlayIconPunchScaleTime = now;
    ++_iconPulseCount;
    // A pulse still running is ended at the icon's own scale, so pulses never add up.
    if (_iconPunch.IsActive()) {
        _iconPunch.Kill();
        icon->GetTransform().SetLocalScale(_iconBaseScale);
    } else {
        // Read only when no pulse is running; a scale taken in the middle of a pulse would become
        // the new base and the icon would drift in size.
        _iconBaseScale = icon->GetTransform().LocalScale();
    }
    float v = _iconPunchScaleParam.Val;
    _iconPunch = Engine::Tweens::PunchScale(icon->GetTransform(), glm::vec3(v, v, v),
                                            _iconPunchScaleParam.Dur, 1, 1.0f)
                     .SetEase(_iconPunchScaleParam.Ease)
                     .SetLink(icon);
}

// The arguments are taken by value so that the coroutine keeps its own copies while it is
// suspended.
Engine::Task<void> ItemAddEffect::Play(Engine::WeakRef<Engine::RectTransform> dest, std::string getSe,
                                       std::string inholeSe) {
    auto token = GetDestroyToken();
    CreateItems();
    auto* destRect = dest.Get();
    // With no icon or no items there is nothing to wait for, so the task ends at once.
    if (!destRect || _items.empty())
        co_return;
    const glm::vec3 d = destRect->GetTransform().Position();
    if (auto* shine = _shineEffect.Get())
        shine->MoveTo(d);

    // Shared with the sequences' callbacks, which may outlive this call when the effect object goes.
    auto arrived = std::make_shared<int>(0);
    // Counts the items really created, not _coinCount, or the wait below could expect arrivals
    // that never come.
    const int total = static_cast<int>(_items.size());
    auto self = Engine::RefOf(this);
    for (int i = 0; i < total; ++i) {
        auto* item = _items[static_cast<size_t>(i)].Get();
        if (!item) {
            // An item that is gone counts as arrived; otherwise the total could not be reached.
            ++*arrived;
            continue;
        }
        item->SetAnchors(_appearPointAnchor, _appearPointAnchor);
        // With the default 140, each axis lands between -140 and 140 from the anchor.
        item->SetAnchoredPosition({RandomRange(-_appearPointRandom.x, _appearPointRandom.x),
                                   RandomRange(-_appearPointRandom.y, _appearPointRandom.y)});
        // Pooled items keep the full scale of their last flight, so this is reset before the item
        // is shown.
        item->GetTransform().SetLocalScale(glm::vec3(0.0f));
        item->GetGameObject().SetActive(true);
        // A random start phase keeps the items from animating in step.
        if (auto* anim = _anims[static_cast<size_t>(i)].Get();
            anim && anim->HasState(Engine::Animator::StringToHash("Loop")))
            anim->Play("Loop", 0, RandomRange(0.0f, 1.0f));
        const float k = RandomRange(_kickbackDistMin, _kickbackDistMax);
        // Read after the anchors and offset are set, and in the same space as `d`.
        const glm::vec3 p = item->GetTransform().Position();
        // Steps away from the icon by the fraction k of the distance: from x = 0 with the icon at
        // 100 and k = 0.1, the kick goes to -10.
        const glm::vec3 kick = p - (d - p) * k;
        auto& t = item->GetTransform();

        auto seq = Engine::Tweens::MakeSequence();
        // A random wait per item staggers the burst.
        seq.AppendInterval(RandomRange(0.0f, _kickbackParam.Delay));
        // Weak references, because the effect or the item may be destroyed before the sequence
        // gets here.
        seq.AppendCallback([self, i, getSe, itemRef = Engine::RefOf(item)] {
            auto* fx = self.Get();
            auto* it = itemRef.Get();
            if (!fx || !it)
                return;
            if (auto* start = fx->_onStartShineEffect.Get()) {
                start->MoveTo(it->GetTransform().Position());
                // The dedicated start effect is preferred; without it the arrival shine is
                // borrowed for the start.
                start->Emit(fx->_onStartShineEffectCount);
            } else if (auto* shine = fx->_shineEffect.Get()) {
                shine->MoveTo(it->GetTransform().Position());
                shine->Play();
            }
            // Unless multi-play is on, only the first item asks for the sound.
            if (fx->_playGetSE && (fx->_multiPlayGetSE || i == 0))
                fx->PlaySE(getSe);
        });
        seq.Append(Engine::Tweens::Scale(t, 1.0f, _kickbackParam.Dur).SetEase(_kickbackParam.Ease));
        if (!_curve) {
            // Joined to the scale step, so the item grows while it kicks back.
            seq.Join(Engine::Tweens::Move(t, kick, _kickbackParam.Dur).SetEase(_kickbackParam.Ease));
            seq.AppendInterval(_inhaleParam.Delay);
            seq.Append(Engine::Tweens::Move(t, d, _inhaleParam.Dur).SetEase(_inhaleParam.Ease));
        } else {
            // y kicks and comes back while x runs straight to the icon, so the path bends.
            auto y = Engine::Tweens::MakeSequence();
            y.Append(Engine::Tweens::MoveY(t, kick.y, _kickbackParam.Dur).SetEase(_kickbackParam.Ease));
            y.AppendInterval(_inhaleParam.Delay);
            y.Append(Engine::Tweens::MoveY(t, d.y, _inhaleParam.Dur).SetEase(_inhaleParam.Ease));
            seq.Join(y);
            // The duration is the sum of y's three parts, so both axes reach the icon together.
            seq.Join(Engine::Tweens::MoveX(t, d.x, _kickbackParam.Dur + _inhaleParam.Dur + _inhaleParam.Delay)
                         .SetEase(_inhaleParam.Ease));
        }
        seq.AppendCallback([self, i, inholeSe, arrived, dest, d, itemRef = Engine::RefOf(item)] {
            // Counted before the check on the effect, so an arrival is recorded even if the
            // component has gone.
            ++*arrived;
            auto* fx = self.Get();
            if (!fx)
                return;
            if (fx->_playInhaleSE && (fx->_multiPlayInhaleSE || i == 0))
                fx->PlaySE(inholeSe);
            // The item is hidden, not destroyed, so the next Play can use it again.
            if (auto* it = itemRef.Get())
                it->GetGameObject().SetActive(false);
            fx->PlayArrivalShine(d);
            fx->PunchIcon(dest);
        });
        seq.SetLink(item).Play();
    }
    // If every item was already gone, the count equals the total here and the condition holds from
    // the start.
    std::function<bool()> allArrived = [arrived, total] { return *arrived >= total; };
    auto all = Engine::Async::WaitUntil(allArrived, token);
    co_await all;
}

} // namespace ProjectName::Common
