#pragma once

#include <string>

#include "app/popup/BasePopup.h"

namespace Engine {
class Text;
}

// The heart refill offer: once for free, then for coins (one heart, or every missing heart).
class HeartRecoveryPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Text> _heartCountText;
    Engine::WeakRef<Engine::Text> _remainTimeText;
    Engine::WeakRef<Engine::Button> _recoveryBtn;
    Engine::WeakRef<Engine::Text> _recoveryCoinText;
    Engine::WeakRef<Engine::Button> _freeBtn;
    Engine::WeakRef<Engine::Text> _freeBtnCoinText;
    Engine::WeakRef<Engine::Text> _recoveryCountText;

    using BasePopup::Init;
    // Stores the price and the maximum (a free refill fills every missing heart), then shows the offer.
    void Init(int count, int coin, int maxHeartCount, bool isCoinHeartRecoveryFull);
    void SetPopupDetails(int count);
    void SetRemainTime(const std::string& text);

    Engine::Rx::Observable<Engine::Unit> OnRecovery() const;
    Engine::Rx::Observable<Engine::Unit> OnFreeRecovery() const;

private:
    int _coin = 0;
    int _maxHeartCount = 0;
    bool _isCoinHeartRecoveryFull = false;
};
