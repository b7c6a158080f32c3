#pragma once

#include <memory>
#include <string>

#include "app/popup/BasePopup.h"
#include "data/master/game/BoosterDAO.h"

namespace Engine {
class Button;
class Image;
class Runtime;
class Text;
} // namespace Engine

namespace ProjectName::InGame {

// The offer of one booster use for coins or for a rewarded video, when the stock is empty.
class InGameBoosterBuyPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Text> _name;
    Engine::WeakRef<Engine::Text> _description;
    Engine::WeakRef<Engine::Image> _img;
    Engine::WeakRef<Engine::Button> _buyByCoinBtn;
    Engine::WeakRef<Engine::Text> _buyByCoinBtnText;
    Engine::WeakRef<Engine::Button> _buyByAdBtn;
    std::string _bombSprite = "Sprites/Booster/bomb";
    std::string _hammerSprite = "Sprites/Booster/hammer";

    using BasePopup::Init;
    // The count is not shown. A missing row leaves only the close button usable.
    void Init(std::shared_ptr<const Shared::Database::Game::BoosterDTO> dto, int count, bool canBuyByCoin);

    Engine::Rx::Observable<Engine::Unit> OnBuyByCoin();
    Engine::Rx::Observable<Engine::Unit> OnBuyByAd();

    static void RegisterTemplate(Engine::Runtime& runtime);

private:
    Engine::Rx::Subject<Engine::Unit> _never;
};

} // namespace ProjectName::InGame
