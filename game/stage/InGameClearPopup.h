#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/popup/BasePopup.h"
#include "game/stage/InGameSceneData.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace Engine
namespace Kel::WinStreak {
class WinStreakModel;
class WinStreakVM;
} // namespace Kel::WinStreak
namespace Kel::GiftBox {
class GiftBoxAnimView;
}

namespace ProjectName::InGame {

// The clear popup: a title word, the clear coins, the win-streak badge counting up, Next and Next with a
// video bonus, and the gift box of special rewards.
class InGameClearPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Text> _title;
    std::vector<std::string> _titleWords;
    std::vector<Engine::WeakRef<Engine::GameObject>> _emojies;
    Engine::WeakRef<Kel::WinStreak::WinStreakVM> _winStreak;
    Engine::WeakRef<Engine::CanvasGroup> _clearRewardCg;
    Engine::WeakRef<Engine::Text> _clearRewardCoinText;
    Engine::WeakRef<Engine::GameObject> _btnArea;
    Engine::WeakRef<Engine::Button> _nextBtn;
    Engine::WeakRef<Engine::Button> _nextWithAdBtn;
    Engine::WeakRef<Engine::Text> _nextWithAdBtnText;
    Engine::WeakRef<Kel::GiftBox::GiftBoxAnimView> _rewardReciveAnim;
    Engine::WeakRef<Engine::GameObject> _inputBlock;

    using BasePopup::Init;
    void Init(const InGameClearData& data, std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak);
    void Show() override;
    // Input on turns the popup's own blocker off.
    void SetInput(bool enable);

    Engine::Rx::Observable<Engine::Unit> OnNextBtn() { return ClickOf(_nextBtn); }
    Engine::Rx::Observable<Engine::Unit> OnNextWithAdBtn() { return ClickOf(_nextWithAdBtn); }

private:
    Engine::Rx::Observable<Engine::Unit> ClickOf(const Engine::WeakRef<Engine::Button>& button);
    InGameClearData _data;
    std::shared_ptr<Kel::WinStreak::WinStreakModel> _winStreakModel;
    Engine::Rx::Subject<Engine::Unit> _never;
};

} // namespace ProjectName::InGame
