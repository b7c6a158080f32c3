// Owned and equipped skins.
#include <gtest/gtest.h>

#include "outgame/skin/SkinService.h"
#include "tests/outgame/EconomyFixture.h"

using Shared::Database::DBModel;

namespace {

class SkinServiceTest : public OutGameTest::EconomyFixture {
protected:
    // Skins 1 and 1001 are the free ones that the first start hands out, and skin 2 has a price.
    // The last row uses a type and a cost that match no member, to check how unknown texts are
    // read.
    SkinServiceTest()
        : EconomyFixture(R"({"skin": [["id","skin_id","skin_type","name","cost_type","cost_count"], [],
            [1,1,"Piece","ball","Free",0], [2,2,"Piece","star","Coin",300], [3,1001,"Background","sky","Free",0],
            [4,3,"Hat","odd","Gold",0]]})") {}
    static int Rows() { return static_cast<int>(DBModel::I().Player.PlayerSkin.Values().size()); }
};

TEST_F(SkinServiceTest, TheFirstStartOwnsAndEquipsTheDefaults) {
    SkinService::I().Init();
    // Init is not called after reopening, so the checks that follow see what the first start saved
    // and not defaults handed out again.
    Reopen();
    auto& skins = SkinService::I();
    EXPECT_TRUE(skins.IsUnlock(1));
    EXPECT_TRUE(skins.IsUnlock(1001));
    EXPECT_EQ(skins.EquipPieceSkinId(), 1);
    EXPECT_EQ(skins.EquipBgSkinId(), 1001);
    skins.Init(); // a later start adds nothing
    EXPECT_EQ(Rows(), 2);
}

TEST_F(SkinServiceTest, UnlockIsIdempotentAndEquippingNeedsOwnership) {
    auto& skins = SkinService::I();
    skins.Init();
    skins.Unlock(2);
    skins.Unlock(2);
    EXPECT_EQ(Rows(), 3);

    // Skin 3 is not owned, so it cannot be equipped. Skin 2 is owned, but None is no slot to equip
    // it in. After the refusals skin 1 must still be in place.
    EXPECT_FALSE(skins.EquipPieceSkin(3));
    EXPECT_FALSE(skins.Equip(SkinType::Background, 3));
    EXPECT_FALSE(skins.Equip(SkinType::None, 2));
    EXPECT_EQ(skins.EquipPieceSkinId(), 1);
    EXPECT_TRUE(skins.Equip(SkinType::Piece, 2));
    EXPECT_TRUE(skins.IsEquip(SkinType::Piece, 2));
    EXPECT_FALSE(skins.IsEquip(SkinType::None, 2));
    Reopen();
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), 2);
}

TEST_F(SkinServiceTest, TheScreenListFollowsTheMasterAndLockAllIsUndoneByTheNextStart) {
    auto& skins = SkinService::I();
    skins.Init();
    auto list = skins.GetSkinDatas();
    // The list follows the row order of the master table and includes skins not owned, so index 2
    // is skin 1001.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].CostType, ShopCostType::Coin);
    EXPECT_FALSE(list[1].IsUnlock);
    EXPECT_TRUE(list[2].IsEquip);
    EXPECT_EQ(list[2].Type, SkinType::Background);
    EXPECT_EQ(list[3].Type, SkinType::None); // unknown texts read as the zero member
    EXPECT_EQ(list[3].CostType, ShopCostType::Free);
    EXPECT_EQ(list[3].SkinId(), 3);

    skins.Debug_LockAll();
    EXPECT_FALSE(skins.IsUnlock(1));
    // Without Init the lock is still in force, which shows that it was saved. Init then hands the
    // defaults out again.
    Reopen();
    EXPECT_FALSE(SkinService::I().IsUnlock(1));
    SkinService::I().Init();
    EXPECT_TRUE(SkinService::I().IsUnlock(1));
    EXPECT_TRUE(SkinService::I().IsUnlock(1001));
}

} // namespace
