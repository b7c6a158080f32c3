/*
 * Runs queued item fly-ins and reuses their effect objects. Register puts an effect in the model;
 * Play empties that queue into a local list and starts one PlayOne coroutine per effect whose icon
 * still exists. PlayOne finds or makes the effect object, waits for its flight and then runs the
 * completion callback. Init has to come first, since without a model Register drops its effect and
 * Play ends at once.
 */
#include "outgame/item_effect/ItemAddEffectVM.h"

#include <vector>

#include "app/log/KelDebug.h"
#include "app/settings/SoundPath.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ProjectName::Common {

void ItemAddEffectVM::Init() {
    // A repeated call keeps the present model, and with it the effects already queued.
    if (GetModel())
        return;
    Init(std::make_shared<ItemAddEffectModel>());
}

void ItemAddEffectVM::Register(ItemAddEffectData effect) {
    if (auto& model = GetModel())
        model->RegisterEffect(std::move(effect));
}

void ItemAddEffectVM::RemoveStaleCaches() {
    // An entry goes when either its icon or its effect object is gone; erase returns the next
    // iterator, so the walk stays valid.
    for (auto it = _effectsCache.begin(); it != _effectsCache.end();)
        it = it->second.Dest.Get() && it->second.Effect.Get() ? std::next(it) : _effectsCache.erase(it);
}

ItemAddEffect* ItemAddEffectVM::GetOrInstantiateEffect(ItemAddEffectType type, Engine::RectTransform* dest) {
    if (!dest)
        return nullptr;
    CacheKey key{type, dest};
    // The key holds only the icon's address, which a later object could reuse after the icon is
    // destroyed. Hence a hit counts only while both weak references are alive; otherwise a new
    // effect is made and overwrites the entry.
    if (auto it = _effectsCache.find(key); it != _effectsCache.end())
        if (auto* cached = it->second.Effect.Get(); cached && it->second.Dest.Get())
            return cached;
    const std::string* templatePath = nullptr;
    switch (type) {
    case ItemAddEffectType::Heart:
        templatePath = &_heartTemplate;
        break;
    case ItemAddEffectType::Coin:
        templatePath = &_coinTemplate;
        break;
    }
    if (!templatePath) {
        KelDebug::LogError("不正なアイテムタイプです: " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    auto* canvas = dest->GetComponentInParent<Engine::Canvas>();
    auto& resources = Engine::Runtime::Current().GetResources();
    if (!canvas || !resources.HasTemplate(*templatePath))
        return nullptr;
    auto* made = resources.Instantiate(*templatePath, &canvas->GetTransform());
    auto* effect = made ? made->GetComponent<ItemAddEffect>() : nullptr;
    if (!effect)
        return nullptr;
    effect->Init();
    _effectsCache[key] = {Engine::RefOf(dest), Engine::RefOf(effect)};
    return effect;
}

// Takes the effect by value so that the icon reference and callback live in the coroutine across
// its wait.
Engine::Task<void> ItemAddEffectVM::PlayOne(ItemAddEffectData effect) {
    auto* fx = GetOrInstantiateEffect(effect.Type, effect.DestIconRect.Get());
    if (fx) {
        bool coin = effect.Type == ItemAddEffectType::Coin;
        auto play = fx->Play(effect.DestIconRect, coin ? SoundPath::SE_COIN_GET : SoundPath::SE_ITEM_GET,
                             coin ? SoundPath::SE_COIN_INHOLE : SoundPath::SE_ITEM_INHOLE);
        co_await play;
    }
    // Also without an effect object, so that what waits on the grant is released.
    if (effect.OnComplete)
        effect.OnComplete();
}

Engine::Task<void> ItemAddEffectVM::Play() {
    auto token = GetDestroyToken();
    RemoveStaleCaches();
    auto model = GetModel();
    if (!model)
        co_return;
    // The play takes the queue as it stands: effects registered while it runs wait for the next play
    // instead of being cleared unplayed (their completion, which gives the header its coins, would never
    // run).
    std::vector<ItemAddEffectData> effects = model->Effects();
    model->ClearEffects();
    std::vector<Engine::Task<void>> plays;
    for (auto& effect : effects) {
        if (!effect.DestIconRect.Get())
            continue;
        plays.push_back(PlayOne(std::move(effect)));
        // The gap follows each started effect, the last included. At 0.75 s, three effects start
        // at about 0, 0.75 and 1.5 s, and the joint wait begins at about 2.25 s.
        auto interval = Engine::Async::Delay(_playInterval, token);
        co_await interval;
    }
    auto all = Engine::Async::WhenAll(std::move(plays));
    co_await all;
}

} // namespace ProjectName::Common
