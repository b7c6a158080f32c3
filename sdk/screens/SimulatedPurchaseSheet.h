#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "sdk/screens/IPurchaseSheet.h"

namespace Sdk {

// The store's purchase sheet of a desktop run: a sheet from the bottom over a dimmed game with the product,
// its price and Buy and Cancel buttons. The first press answers; the sheet goes when the store hides it.
class SimulatedPurchaseSheet final : public IPurchaseSheet {
public:
    static constexpr int SortingOrder = 30001;
    static constexpr const char* RootName = "SimulatedPurchaseSheet";

    ~SimulatedPurchaseSheet() override;

    void Show(const PurchaseSheetRequest& request, std::function<void(bool buy)> onAnswer) override;
    void Hide() override;

    bool IsShown() const { return static_cast<bool>(_root); }
    Engine::GameObject* Root() const { return _root.Get(); }

private:
    Engine::WeakRef<Engine::GameObject> _root;
};

} // namespace Sdk
