#pragma once

#include "app/mvvm/Model.h"
#include "engine/rx/ReactiveProperty.h"

namespace ProjectName::Common {

// The header's coin count: the wallet's coins plus a hold-back offset (negative while granted coins are
// still flying in).
class CoinModel : public Shared::MVVM::Model {
private:
    Engine::Rx::ReactiveProperty<int> _countOffset{0};

public:
    const Engine::Rx::ReadOnlyReactiveProperty<int> CountOffset{_countOffset};

    // WalletService.Coin plus the offset, on each change of either (a new stream per read).
    Engine::Rx::Observable<int> Count() const;
    int CurrentCount() const;
    void SetCountOffset(int offset) { _countOffset.SetValue(offset); }
    // One fly-in's share of the hold-back: several coin lines add up, and each ends only its own.
    void AddCountOffset(int delta) { _countOffset.SetValue(_countOffset.Value() + delta); }
    void Load() {}
};

} // namespace ProjectName::Common
