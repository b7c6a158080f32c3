#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tween.h"
#include "outgame/header/CoinVM.h"
#include "outgame/header/HeaderContentMode.h"
#include "outgame/header/HeaderModel.h"
#include "outgame/item/ItemType.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

class HeartVM;

// The bar kept across scenes at the top of the screen: coins with an add button, the hearts widget and a
// settings button. While granted coins fly in, the shown count is held back by the coins still in flight.
class HeaderVM : public Shared::MVVM::VM<ProjectName::Common::HeaderModel> {
public:
    static constexpr float SlideSeconds = 0.3f;

    Engine::WeakRef<ProjectName::Common::CoinVM> _coin;
    Engine::WeakRef<Engine::RectTransform> _coinBtnOffsetContainer;
    glm::vec2 _coinBtnOffsetWhenCoinOnly{0.0f, 0.0f};
    Engine::WeakRef<HeartVM> _heart;
    Engine::WeakRef<Engine::Button> _settingBtn;
    Engine::WeakRef<Engine::RectTransform> _root;
    glm::vec2 _showPos{0.0f, 0.0f};
    glm::vec2 _hidePos{0.0f, 200.0f};

    using Shared::MVVM::VM<ProjectName::Common::HeaderModel>::Init;
    // Once per run: the model, the widgets, hidden at once and input off.
    void Init();
    void SetContentMode(ProjectName::Common::HeaderContentMode mode);
    // With slide: 0.3 s, out-cubic, replacing a running slide; onComplete at its end. Without: at once, no
    // callback.
    void SetVisible(bool visible, bool slide, std::function<void()> onComplete = {});
    void SetInputBlock(bool block);

    // Add-button clicks, passed only while the model takes input.
    Engine::Rx::Observable<Engine::Unit> OnCoinClick() const;
    Engine::Rx::Observable<Engine::Unit> OnClickHeart() const;
    Engine::Rx::Observable<Engine::Unit> OnClickSetting() const;
    HeartVM* Heart() const { return _heart.Get(); }
    ProjectName::Common::CoinVM* Coin() const { return _coin.Get(); }

    // Holds the shown coins back by each coin line and queues its fly-in into the coin icon; the line's
    // share comes back when its coins have arrived. A line whose fly-in cannot be queued (no fly-in queue)
    // holds nothing back. Other item types are ignored. The caller then plays the queue.
    void RegisterItemAddEffects(const std::vector<std::pair<ItemType, int>>& items);

private:
    Engine::Rx::Observable<Engine::Unit> Gate(Engine::Rx::Observable<Engine::Unit> clicks) const;
    Engine::Tween _tween;
};
