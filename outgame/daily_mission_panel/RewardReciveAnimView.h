#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class CanvasGroup;
class RectTransform;
} // namespace Engine

class ItemData;

namespace Kel::DailyMission {

// The day's reward shown large over the panel for a moment after the box opens.
class RewardReciveAnimView : public Engine::Component {
public:
    static inline const std::string THUMB_TEMPLATE_PATH = "Prefabs/Item/ItemThumb";

    Engine::WeakRef<Engine::Animator> _anim;
    Engine::WeakRef<Engine::CanvasGroup> _cg;
    Engine::WeakRef<Engine::RectTransform> _thumbRoot;
    float _thumbScale = 3.0f;

    // Transparent and hidden.
    void Init();
    void SetActive(bool active);
    // One thumbnail per reward, then: shown ("Show"), 2 s, fades out.
    Engine::Sequence PlayShowAnim(const std::vector<ItemData>& rewards);
};

} // namespace Kel::DailyMission
