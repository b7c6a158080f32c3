/*
 * Adds the hold-back offset to the wallet's coins, as a stream and as a single read.
 */
#include "outgame/header/CoinModel.h"

#include "engine/rx/operators/CombineLatest.h"
#include "outgame/wallet/WalletService.h"

namespace ProjectName::Common {

Engine::Rx::Observable<int> CoinModel::Count() const {
    return Engine::Rx::CombineLatest(Engine::Rx::Observable<int>(WalletService::I().Coin),
                                     Engine::Rx::Observable<int>(CountOffset),
                                     [](int coin, int offset) { return coin + offset; });
}

int CoinModel::CurrentCount() const {
    // Must stay the same sum as in Count: 500 coins with offset -100 give 400.
    return WalletService::I().Coin.Value() + CountOffset.Value();
}

} // namespace ProjectName::Common
