/*
 * Answers product lookups by walking the loaded iap_product rows on every call; nothing is indexed
 * or cached here, so each answer follows whatever the master model holds at that moment.
 */
#include "shop_services/receipt/IapProductService.h"

#include "data/model/DBModel.h"

using Shared::Database::DBModel;

IapProductRow IapProductService::GetIapProduct(int iapId) const {
    for (const auto& row : DBModel::I().Game.IapProduct.Values())
        if (row->IapId == iapId)
            return row;
    return nullptr;
}

IapProductRow IapProductService::GetIapProductByProductId(std::string_view productId) const {
    for (const auto& row : DBModel::I().Game.IapProduct.Values())
        if (row->ProductId == productId)
            return row;
    return nullptr;
}

// The type is compared exactly, case included: "consumable" does not match a row typed
// "Consumable".
bool IapProductService::HasIapType(std::string_view productType) const {
    for (const auto& row : DBModel::I().Game.IapProduct.Values())
        if (row->ProductType == productType)
            return true;
    return false;
}

std::vector<IapProductRow> IapProductService::GetIapProducts() const {
    return DBModel::I().Game.IapProduct.Values();
}
