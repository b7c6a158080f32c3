#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/mvvm/VM.h"
#include "app/popup/BasePopup.h"
#include "outgame/item/ItemData.h"
#include "shop_services/shop_ui/ShopModel.h"

namespace Engine {
class Runtime;
class Text;
} // namespace Engine
class ShopScrollVM;
class ShopNoAdsCellView;
class ShopVM;

// The shop list popup opened from the home screen.
class ShopPopup : public BasePopup {
public:
    Engine::WeakRef<ShopScrollVM> _shopScroll;
    Engine::WeakRef<ShopVM> _shopVM;
    using BasePopup::Init;
    void Init(std::shared_ptr<ShopModel> model);
};

// The single no-ads offer.
class ShopNoAdsPopup : public BasePopup {
public:
    Engine::WeakRef<ShopNoAdsCellView> _view;
    ShopData _data;
    using BasePopup::Init;
    void Init(const ShopData& data);
    Engine::Rx::Observable<Engine::Unit> OnClickBuy();

private:
    Engine::Rx::Subject<Engine::Unit> _never;
};

// "Purchase Successful" after a pack; the rewards are shown once it closes.
class ShopConfirmPurchaseResultPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Text> _titleText;
    Engine::WeakRef<Engine::Button> _okBtn;
    using BasePopup::Init;
    void Init(bool isPurcase);
    void SetEvent() override;
};

// Turns a granted store purchase into the reward display: a pack's confirmation first, single items at once.
class ShopVM : public Shared::MVVM::VM<ShopModel> {
public:
    Engine::WeakRef<ShopScrollVM> _scroll;
    void Init(std::shared_ptr<ShopModel> model) override;
    void SetEvent() override;
    void ShowConfirmPurchaseResultPopup(const std::vector<ItemData>& rewards);
    static void ApplyItem(const std::vector<ItemData>& rewards);
};

// The shop's popup and cell templates under the popup folder.
struct ShopTemplates {
    static inline const std::string CoinCell = "Shop/ShopCoinCell";
    static inline const std::string NoAdsCell = "Shop/ShopNoAdsCell";
    static inline const std::string PackCell = "Shop/ShopPackCell";
    static inline const std::string NoAdsPackCell = "Shop/ShopNoAdsPackCell";
    static void Register(Engine::Runtime& runtime);
};
