#pragma once

#include <map>
#include <string>
#include <utility>

#include "app/mvvm/VM.h"
#include "engine/async/Task.h"
#include "engine/core/WeakRef.h"
#include "outgame/item_effect/ItemAddEffect.h"
#include "outgame/item_effect/ItemAddEffectModel.h"

namespace ProjectName::Common {

// The kept fly-in queue: callers register effects, then Play starts them _playInterval apart and ends when
// all have finished. One effect object per (type, icon), made under the icon's canvas on first use.
class ItemAddEffectVM : public Shared::MVVM::VM<ItemAddEffectModel> {
public:
    // Template paths of the coin and heart effects (ItemAddEffect).
    std::string _coinTemplate;
    std::string _heartTemplate;
    float _playInterval = 0.75f;

    using Shared::MVVM::VM<ItemAddEffectModel>::Init;
    // Once per run: makes the queue.
    void Init();
    void Register(ItemAddEffectData effect);
    Engine::Task<void> Play();
    // Forgets effect objects whose icon has gone.
    void RemoveStaleCaches();
    // The effect object for the pair, made when there is none; null for an unknown type or a missing
    // template.
    ItemAddEffect* GetOrInstantiateEffect(ItemAddEffectType type, Engine::RectTransform* dest);
    size_t CachedEffectCount() const { return _effectsCache.size(); }

private:
    struct CacheKey {
        ItemAddEffectType Type;
        const void* Dest;
        bool operator<(const CacheKey& o) const { return std::pair(Type, Dest) < std::pair(o.Type, o.Dest); }
    };
    struct CacheEntry {
        Engine::WeakRef<Engine::RectTransform> Dest;
        Engine::WeakRef<ItemAddEffect> Effect;
    };
    Engine::Task<void> PlayOne(ItemAddEffectData effect);
    std::map<CacheKey, CacheEntry> _effectsCache;
};

} // namespace ProjectName::Common
