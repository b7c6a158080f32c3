#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "outgame/item/ItemData.h"
#include "outgame/item/ItemType.h"

// The grant point: every reward list (stage clear, login bonus, shop rewards) becomes owned things here.
// Coins, boosters, skins and ad removal are granted; other item types are ignored. Spending and the
// starting stock go straight to the owning service.
class ItemService : public Shared::Singleton<ItemService> {
public:
    // Every reward row of that reward id, in table order; empty when there is none.
    std::vector<ItemData> GetItemDatas(int rewardId) const;

    // One line. A negative count or a line of an ignored type grants nothing; the rest of a list goes on.
    void Recive(ItemType type, int itemId, int itemCount);
    void Recive(const ItemData& data) { Recive(data.Type, data.Id, data.Count); }
    // Every line in order, each saved as it is granted.
    void Recive(std::span<const ItemData> datas);
    void Recive(const std::vector<ItemData>& datas) { Recive(std::span<const ItemData>(datas)); }
    // The type text parsed by member name (a text that names no member grants nothing).
    void Recive(std::string_view itemType, int itemId, int itemCount);
    // Every reward row of that reward id, in table order.
    void Recive(int rewardId);

    // "×3" for items, "2h" / "90m" for unlimited hearts (seconds), the number for coins, else "".
    static std::string GetCountText(ItemType type, int itemId, int itemCount);
    // Resource path of the line's thumbnail; "" for types without one.
    static std::string GetThumbPath(ItemType type, int itemId);
    static std::string GetName(ItemType, int, int) { return ""; }

private:
    friend class Shared::Singleton<ItemService>;
    ItemService() = default;
};
