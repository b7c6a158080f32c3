#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "outgame/login_bonus/LoginBonusService.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

class ItemThumbView;

namespace Kel::LoginBonus {

// One day of the popup: received days checked with their reward, today's with the receive button. A cell
// with a thumbnail shows received rewards in it and pops today's in when received; the last day of the week
// (a wide cell) then hides its description and centres the reward with its glow.
class LoginBonusCell : public Engine::Component {
public:
    static constexpr int WideDay = 7;

    Engine::WeakRef<Engine::Text> _dayText;
    Engine::WeakRef<Engine::Image> _bgImg;
    Engine::WeakRef<Engine::Image> _overlay;
    Engine::WeakRef<Engine::Image> _checkIcon;
    Engine::WeakRef<Engine::Text> _rewardText;
    Engine::Color _normalBg{1, 1, 1, 1};
    Engine::Color _currentBg{1, 1, 1, 1};
    Engine::Color _receivedBg{1, 1, 1, 1};
    Engine::WeakRef<Engine::Image> _ray;
    Engine::WeakRef<Engine::Button> _receiveBtn;
    Engine::WeakRef<ItemThumbView> _thumb;
    Engine::WeakRef<Engine::GameObject> _cellDescription;

    // No row: hidden. `today` is the day to receive.
    void Init(const LoginBonusService::Row& row, int today);
    Engine::Rx::Subject<Engine::Unit>& OnReceiveReward() { return _onReceiveReward; }
    int CurrentStep() const { return _currentStep; }

private:
    void Receive();
    void ShowReward();
    Engine::Rx::Subject<Engine::Unit> _onReceiveReward;
    LoginBonusService::Row _itemData;
    int _currentStep = 0;
    Engine::Tween _anim;
};

} // namespace Kel::LoginBonus
