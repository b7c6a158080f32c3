/*
 * Parses the type text before moving it; the member order in the class matters, since both display
 * texts read Type.
 */
#include "outgame/item/ItemData.h"

#include "app/util/EnumConvertUtil.h"
#include "outgame/item/ItemService.h"

ItemData::ItemData(std::string typeStr, int id, int count)
    : Type(EnumConvertUtil::Str2ItemType<ItemType>(typeStr)), TypeStr(std::move(typeStr)), Id(id),
      Count(count), CountText(ItemService::GetCountText(Type, id, count)),
      ThumbPath(ItemService::GetThumbPath(Type, id)) {}
