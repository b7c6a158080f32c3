#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/anim/TweenParam.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class RectTransform;
} // namespace Engine

namespace ProjectName::Common {

class ShineEffect;

// A burst of items that pop up around a point of the screen, kick away from a destination icon and fly
// into it; each arrival pulses the icon, shines and may play a sound. One per (type, icon), reused.
class ItemAddEffect : public Engine::Component {
public:
    // Template path of one flying item (an optional animator state "Loop" plays on it).
    std::string _itemTemplate;
    int _coinCount = 10;
    glm::vec2 _appearPointRandom{140.0f, 140.0f};
    glm::vec2 _appearPointAnchor{0.5f, 0.5f};
    bool _curve = false;
    bool _playGetSE = true;
    bool _playInhaleSE = true;
    bool _multiPlayGetSE = false;
    bool _multiPlayInhaleSE = false;
    float _kickbackDistMin = 0.05f;
    float _kickbackDistMax = 0.15f;
    TweenParam _kickbackParam{0.0f, 0.35f, 0.25f, Engine::Ease::OutQuad};
    TweenParam _inhaleParam{0.0f, 0.5f, 0.1f, Engine::Ease::InCubic};
    TweenParam _iconPunchScaleParam{0.25f, 0.2f, 0.0f, Engine::Ease::OutQuad};
    float _seDelay = 0.1f;
    float _shineDelay = 0.1f;
    float _iconScaleDelay = 0.1f;
    Engine::WeakRef<ShineEffect> _shineEffect;
    Engine::WeakRef<ShineEffect> _onStartShineEffect;
    int _onStartShineEffectCount = 3;

    virtual void Init() {}
    // Flies every item into `dest`; ends when all have arrived. The destination's place is read once, now.
    Engine::Task<void> Play(Engine::WeakRef<Engine::RectTransform> dest, std::string getSe,
                            std::string inholeSe);

    int ItemCount() const { return static_cast<int>(_items.size()); }
    int IconPulseCount() const { return _iconPulseCount; }
    int SoundCount() const { return _soundCount; }

private:
    void CreateItems();
    void PlaySE(const std::string& name);
    void PlayArrivalShine(const glm::vec3& dest);
    void PunchIcon(const Engine::WeakRef<Engine::RectTransform>& dest);

    std::vector<Engine::WeakRef<Engine::RectTransform>> _items;
    std::vector<Engine::WeakRef<Engine::Animator>> _anims;
    bool _isCreate = false;
    double _lastPlayShineEffecttime = -1e9;
    double _lastPlayIconPunchScaleTime = -1e9;
    double _lastPlaySeTime = -1e9;
    Engine::Tween _iconPunch;
    glm::vec3 _iconBaseScale{1.0f};
    int _iconPulseCount = 0;
    int _soundCount = 0;
};

} // namespace ProjectName::Common
