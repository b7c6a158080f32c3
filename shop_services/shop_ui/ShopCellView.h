#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "outgame/item/ShopCostType.h"
#include "shop_services/shop/ShopData.h"

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine
namespace Shared::Timer {
class CountDownTimer;
}

// One entry of the shop list: thumbnail, name, count and the buy button.
class ShopBaseCellView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Image> _thumb;
    Engine::WeakRef<Engine::Button> _btn;
    Engine::WeakRef<Engine::Text> _btnText;
    Engine::WeakRef<Engine::Text> _count;
    Engine::WeakRef<Engine::Text> _name;
    // Shown over the button while a deferred store payment waits.
    Engine::WeakRef<Engine::Text> _waitingText;
    int ShopId = 0;

    virtual void Init(const ShopData& data);
    virtual void SetInput(bool enable);
    void SetBtnText(bool enable, const std::string& text);
    // The entry's store payment was deferred: the button gives way to the waiting label.
    void SetWaiting(bool waiting);
    Engine::Button* Btn() const { return _btn.Get(); }

    static inline const std::string WaitingText = "Waiting...";
    // The name a row shows: its pack's name, else the word "shop_name_<row id>" (single items have no name
    // of their own in the shop tables); "" when neither exists.
    static std::string NameOf(const ShopData& data);
    static std::string NameWordKey(int shopRowId) { return "shop_name_" + std::to_string(shopRowId); }
};

class ShopNoAdsCellView : public ShopBaseCellView {};

class ShopCoinCellView : public ShopBaseCellView {
public:
    Engine::WeakRef<Engine::GameObject> _remainTimeArea;
    Engine::WeakRef<Engine::Text> _remainTime;
    std::string _offThumbImg = "Sprites/Shop/coin_taken";
    Engine::WeakRef<Engine::GameObject> _remainAdCountLabel;
    Engine::WeakRef<Engine::Text> _remainAdCountText;
    Engine::WeakRef<Engine::Image> _btnAdIcon;
    Engine::Color _normalBtnColor{0.26f, 0.63f, 0.33f, 1.0f};
    Engine::Color _adBtnColor{0.93f, 0.55f, 0.18f, 1.0f};

    ShopCoinCellView();
    ~ShopCoinCellView() override;
    void Init(const ShopData& data) override;
    void SetInput(bool enable) override;
    void SetRemainAdCount(int count);
    void SetRemainTime(float time, std::function<void()> onComplete);
    static std::string RemainTimeText(float time);
    ShopCostType CostType() const { return _costType; }

protected:
    void OnDestroy() override;

private:
    void SetRemainTimeText(float time);
    void StartRemainTimeCountDown(float time, std::function<void()> onComplete);
    ShopCostType _costType = ShopCostType::Free;
    std::unique_ptr<Shared::Timer::CountDownTimer> _timer;
    int _remainAdCount = 0;
};

class ShopPackCellView : public ShopBaseCellView {
public:
    Engine::WeakRef<Engine::Image> _bg;
    Engine::Color _normalPackBg{0.99f, 0.93f, 0.78f, 1.0f};
    Engine::Color _starterPackBg{0.98f, 0.82f, 0.86f, 1.0f};
    Engine::Color _noAdsPackBg{0.83f, 0.90f, 0.99f, 1.0f};
    Engine::WeakRef<Engine::GameObject> _ribon;
    Engine::WeakRef<Engine::Text> _ribonText;
    Engine::WeakRef<Engine::GameObject> _noAdsArea;
    Engine::WeakRef<Engine::GameObject> _coinArea;
    Engine::WeakRef<Engine::Text> _coinText;
    std::vector<Engine::WeakRef<Engine::GameObject>> _itemArea;
    std::string _ietmTemplate;
    int _ietmAreaMaxCount = 3;

    void Init(const ShopData& data) override;
    void SetItems(const std::vector<ItemData>& items);
};
