#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "data/master/game/IapProductDAO.h"

using IapProductRow = std::shared_ptr<Shared::Database::Game::IapProductDTO>;

// Store products of the iap_product master table. Rows are shared, so a caller may keep one across a
// master reload.
class IapProductService : public Shared::Singleton<IapProductService> {
public:
    // The first row of that shop product number, or null.
    IapProductRow GetIapProduct(int iapId) const;
    // The first row of that store id, or null.
    IapProductRow GetIapProductByProductId(std::string_view productId) const;
    bool HasIapType(std::string_view productType) const;
    std::vector<IapProductRow> GetIapProducts() const;
    static std::string GetProductId(const IapProductRow& entity) { return entity ? entity->ProductId : ""; }

private:
    friend class Shared::Singleton<IapProductService>;
    IapProductService() = default;
};
