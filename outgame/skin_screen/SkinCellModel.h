#pragma once

#include <memory>
#include <string>

#include "app/mvvm/Model.h"
#include "data/master/game/ShopDAO.h"
#include "engine/rx/ReactiveProperty.h"
#include "outgame/skin/SkinData.h"

// One skin of the skin screen: owned, buyable now, equipped, reached by the player's stage count.
class SkinCellModel : public Shared::MVVM::Model {
public:
    enum class StateType { NotAppear = 0, Appear = 1, Unequip = 2, Equip = 3 };
    using ShopRow = std::shared_ptr<const Shared::Database::Game::ShopDTO>;

    SkinCellModel(SkinData data, int stageTotalCount);

    SkinData Data;
    // The store row of the skin's shop id; null when none is listed.
    ShopRow ShopData;
    bool IsUnlock = false;
    bool CanUnlock = false;
    bool IsEquip = false;
    bool IsAppear = false;
    bool IsPreview = false;

    const Engine::Rx::ReactiveProperty<StateType>& State() const { return _state; }
    const Engine::Rx::ReactiveProperty<std::string>& BtnText() const { return _btnText; }
    int SkinId() const { return Data.SkinId(); }
    SkinType Type() const { return Data.Type; }
    bool CanEquip() const { return IsUnlock && !IsEquip; }
    // A store-priced skin with no store row is not for sale.
    bool IsForSale() const;
    // "Sprites/SkinThumb/<type>/<name>"; empty when the name could leave the sprite folder.
    std::string ThumbSpritePath() const;

    void SetUnlock(bool unlock);
    void SetCanUnlock(int coin);
    void SetEquip(bool equip);
    // The store's price of a store-priced skin ("" until the store gives one).
    void SetPriceText(std::string text);

private:
    void ChangeState();
    Engine::Rx::ReactiveProperty<StateType> _state{StateType::NotAppear};
    Engine::Rx::ReactiveProperty<std::string> _btnText{std::string()};
    std::string _priceText;
};
