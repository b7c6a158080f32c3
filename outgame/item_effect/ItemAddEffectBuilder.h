#pragma once

#include <string>

namespace Engine {
class Runtime;
class Transform;
} // namespace Engine

namespace ProjectName::Common {

class ItemAddEffectVM;

// The kept fly-in queue under the global UI root, and the coin and heart effect templates it makes from.
struct ItemAddEffectBuilder {
    static inline const std::string CoinEffectPath = "Prefabs/ItemAddEffect/CoinEffect";
    static inline const std::string HeartEffectPath = "Prefabs/ItemAddEffect/HeartEffect";
    static inline const std::string CoinItemPath = "Prefabs/ItemAddEffect/CoinItem";
    static inline const std::string HeartItemPath = "Prefabs/ItemAddEffect/HeartItem";
    static ItemAddEffectVM* Build(Engine::Transform* parent);
    static void RegisterTemplates(Engine::Runtime& runtime);
};

} // namespace ProjectName::Common
