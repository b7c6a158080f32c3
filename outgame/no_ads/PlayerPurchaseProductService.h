#pragma once

#include "app/mvvm/Singleton.h"
#include "engine/rx/Subject.h"

// The ad-removal flag (the one player_purchase_product row). The ads service reads it wherever a banner or
// an interstitial would be shown, and hides the banner when the flag is set.
class PlayerPurchaseProductService : public Shared::Singleton<PlayerPurchaseProductService> {
public:
    bool NoAds() const;
    // The flag on, saved; then OnNoAdsSet fires (also when it was on already).
    void SetNoAds();
    Engine::Rx::Observable<Engine::Unit> OnNoAdsSet() const { return _onNoAdsSet; }

private:
    friend class Shared::Singleton<PlayerPurchaseProductService>;
    PlayerPurchaseProductService() = default;
    Engine::Rx::Subject<Engine::Unit> _onNoAdsSet;
};
