/*
 * Maps the stage_normal_order table to StageNormalOrderDTO, which places a stage_id under an
 * order_id and adds ad, cell, icon and reward settings. The table is separate from stage_normal,
 * so one stage can appear under several order_ids, each with settings of its own.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct StageNormalOrderDTO : Database::MasterVO {
    int Id = 0;
    int OrderId = 0;
    int StageId = 0;
    int IsRepeat = 0;
    // Clear, exit and reset each have a column of their own, held as int; changing one leaves the
    // other two as they are.
    int IsShowAdsOnClear = 0;
    int IsShowAdsOnExit = 0;
    int IsShowAdsOnReset = 0;
    int CellType = 0;
    int IconType = 0;
    int ClearCoinCount = 0;
    int ClearRewardId = 0;
    // The mapping gives no unit, and 0 is both the default and a possible stored value, so the
    // reader of the row must decide what 0 means.
    int InterAdInterval = 0;
};

class StageNormalOrderDAO : public Database::MasterDAO<StageNormalOrderDTO> {
public:
    std::string TableName() const override { return "stage_normal_order"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &StageNormalOrderDTO::Id);
        SetColumn("order_id", AttrType::Integer, "0", &StageNormalOrderDTO::OrderId);
        SetColumn("stage_id", AttrType::Integer, "0", &StageNormalOrderDTO::StageId);
        SetColumn("is_repeat", AttrType::Integer, "0", &StageNormalOrderDTO::IsRepeat);
        SetColumn("is_show_ads_on_clear", AttrType::Integer, "0", &StageNormalOrderDTO::IsShowAdsOnClear);
        SetColumn("is_show_ads_on_exit", AttrType::Integer, "0", &StageNormalOrderDTO::IsShowAdsOnExit);
        SetColumn("is_show_ads_on_reset", AttrType::Integer, "0", &StageNormalOrderDTO::IsShowAdsOnReset);
        SetColumn("cell_type", AttrType::Integer, "0", &StageNormalOrderDTO::CellType);
        SetColumn("icon_type", AttrType::Integer, "0", &StageNormalOrderDTO::IconType);
        SetColumn("clear_coin_count", AttrType::Integer, "0", &StageNormalOrderDTO::ClearCoinCount);
        SetColumn("clear_reward_id", AttrType::Integer, "0", &StageNormalOrderDTO::ClearRewardId);
        SetColumn("inter_ad_interval", AttrType::Integer, "0", &StageNormalOrderDTO::InterAdInterval);
    }
};

} // namespace Shared::Database::Game
