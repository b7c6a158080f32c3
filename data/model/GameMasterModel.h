/*
 * Gathers the twenty game tables into one group that is downloaded, stored and read back as a
 * unit. The tables are plain members that other code reads by name, while MasterModel reaches them
 * only through the pointers the constructor puts in _tables. DBModel owns the group and decides at
 * each master load whether to download it or read it from the database.
 */
#pragma once

#include "data/master/game/BoosterDAO.h"
#include "data/master/game/DailyMissionDAO.h"
#include "data/master/game/GdprPartnerLinkDAO.h"
#include "data/master/game/GimmickTutorialDAO.h"
#include "data/master/game/IapProductDAO.h"
#include "data/master/game/LoginBonusDAO.h"
#include "data/master/game/ParameterDAO.h"
#include "data/master/game/PushDAO.h"
#include "data/master/game/RewardDAO.h"
#include "data/master/game/ShopDAO.h"
#include "data/master/game/ShopPackDAO.h"
#include "data/master/game/ShopPackDetailDAO.h"
#include "data/master/game/SkinDAO.h"
#include "data/master/game/StageCameraDAO.h"
#include "data/master/game/StageContentDAO.h"
#include "data/master/game/StageNormalDAO.h"
#include "data/master/game/StageNormalOrderDAO.h"
#include "data/master/game/StageTutorialDAO.h"
#include "data/master/game/TenjinEventDAO.h"
#include "data/master/game/WordDAO.h"
#include "data/model/MasterModel.h"

namespace Shared::Database {

// The game data that designers tune, downloaded when needed and otherwise read back from the database.
class GameMasterModel : public MasterModel {
public:
    // A new table needs both a member here and an entry in the constructor's list; with the member
    // alone it compiles but stays out of downloads and storage.
    Game::WordDAO Word;
    Game::ParameterDAO Parameter;
    Game::TenjinEventDAO TenjinEvent;
    Game::PushDAO Push;
    Game::IapProductDAO IapProduct;
    Game::ShopDAO Shop;
    Game::ShopPackDAO ShopPack;
    Game::ShopPackDetailDAO ShopPackDetail;
    Game::GdprPartnerLinkDAO GdprPartnerLink;
    Game::LoginBonusDAO LoginBonus;
    Game::StageCameraDAO StageCamera;
    Game::StageTutorialDAO StageTutorial;
    Game::GimmickTutorialDAO GimmickTutorial;
    Game::StageContentDAO StageContent;
    Game::StageNormalDAO StageNormal;
    Game::StageNormalOrderDAO StageNormalOrder;
    Game::RewardDAO Reward;
    Game::DailyMissionDAO DailyMission;
    Game::SkinDAO Skin;
    Game::BoosterDAO Booster;

    GameMasterModel();
    // Out of line, so the table classes are built and torn down in one place, not in every user.
    ~GameMasterModel() override;
    // _tables points at this object's own members, so a copied list would still point into the
    // source object.
    GameMasterModel(const GameMasterModel&) = delete;
    GameMasterModel& operator=(const GameMasterModel&) = delete;

    MasterType _masterType() const override { return MasterType::Game; }
};

} // namespace Shared::Database
