#pragma once

#include <string>
#include <vector>

#include "data/model/BaseModel.h"
#include "data/player/PlayerAdShopDAO.h"
#include "data/player/PlayerAnalyticsDAO.h"
#include "data/player/PlayerAnalyticsSentEventDAO.h"
#include "data/player/PlayerBoosterDAO.h"
#include "data/player/PlayerDailyMissionDAO.h"
#include "data/player/PlayerDailyMissionInfoDAO.h"
#include "data/player/PlayerFreeShopDAO.h"
#include "data/player/PlayerHeartDAO.h"
#include "data/player/PlayerInfoDAO.h"
#include "data/player/PlayerLoginBonusDAO.h"
#include "data/player/PlayerMissionKeyDAO.h"
#include "data/player/PlayerNormalStageDAO.h"
#include "data/player/PlayerOptionDAO.h"
#include "data/player/PlayerProfileDAO.h"
#include "data/player/PlayerPurchaseProductDAO.h"
#include "data/player/PlayerPurchaserShopDAO.h"
#include "data/player/PlayerReceiptDAO.h"
#include "data/player/PlayerSkinDAO.h"
#include "data/player/PlayerSkinEquipDAO.h"
#include "data/player/PlayerTutorialDAO.h"
#include "data/player/PlayerWalletDAO.h"
#include "data/player/PlayerWinStreakDAO.h"

namespace Shared::Database {

// The player's own tables, in set-up order.
class PlayerModel : public BaseModel {
public:
    Player::PlayerInfoDAO PlayerInfo;
    Player::PlayerOptionDAO PlayerOption;
    Player::PlayerWalletDAO PlayerWallet;
    Player::PlayerHeartDAO PlayerHeart;
    Player::PlayerProfileDAO PlayerProfile;
    Player::PlayerTutorialDAO PlayerTutorial;
    Player::PlayerAnalyticsDAO PlayerAnalytics;
    Player::PlayerAnalyticsSentEventDAO PlayerAnalyticsSentEvent;
    Player::PlayerReceiptDAO PlayerReceipt;
    Player::PlayerPurchaseProductDAO PlayerPurchaseProduct;
    Player::PlayerPurchaserShopDAO PlayerPurchaserShop;
    Player::PlayerFreeShopDAO PlayerFreeShop;
    Player::PlayerAdShopDAO PlayerAdShop;
    Player::PlayerNormalStageDAO PlayerNormalStage;
    Player::PlayerLoginBonusDAO PlayerLoginBonus;
    Player::PlayerDailyMissionInfoDAO PlayerDailyMissionInfo;
    Player::PlayerDailyMissionDAO PlayerDailyMission;
    Player::PlayerMissionKeyDAO PlayerMissionKey;
    Player::PlayerSkinEquipDAO PlayerSkinEquip;
    Player::PlayerSkinDAO PlayerSkin;
    Player::PlayerBoosterDAO PlayerBooster;
    Player::PlayerWinStreakDAO PlayerWinStreak;

    PlayerModel();
    // Out of line, so the table classes are built and torn down in one place, not in every user.
    ~PlayerModel() override;
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    // Creates or migrates every table (single-row tables get their row); stops at the first failure.
    bool Init() override;
    // Loads every table; stops at the first failure.
    bool CacheFromDB() override;

    const std::vector<IPlayerTable*>& Tables() const { return _tables; }
    // The table names, in order (the debug reset drops them).
    std::vector<std::string> TableNames() const;
    // The table that failed last, for the error text.
    const std::string& FailedTable() const { return _failedTable; }

private:
    std::vector<IPlayerTable*> _tables;
    std::string _failedTable;
};

} // namespace Shared::Database
