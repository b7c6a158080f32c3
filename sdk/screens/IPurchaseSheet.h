#pragma once

#include <functional>
#include <string>

namespace Sdk {

// What the store's purchase sheet shows.
struct PurchaseSheetRequest {
    std::string StoreId;
    std::string Title;
    std::string PriceString;
};

// The store's purchase sheet: shown when a purchase starts, answered with buy (true) or cancel (false). With
// no sheet installed the simulated store answers from its script alone.
class IPurchaseSheet {
public:
    virtual ~IPurchaseSheet() = default;
    virtual void Show(const PurchaseSheetRequest& request, std::function<void(bool buy)> onAnswer) = 0;
    virtual void Hide() = 0;
};

} // namespace Sdk
