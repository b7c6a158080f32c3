/*
 * Tests the skin panel inside the running home scene, from the state of a cell to buying,
 * equipping and the unlock overlay. SetUp loads the skin and shop rows, fixes the coins and slides
 * to the skin tab, so the tests start with the panel open. Changes come in through taps, the
 * wallet or a published item message, and are read back from the cell models, their views and the
 * skin service, which have to agree.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/model/DBModel.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "outgame/item/ItemApplyMessage.h"
#include "outgame/item/ItemService.h"
#include "outgame/panel_footer/PanelFooterBtnView.h"
#include "outgame/panel_footer/PanelFooterView.h"
#include "outgame/skin/SkinService.h"
#include "outgame/skin_screen/SkinCellVM.h"
#include "outgame/skin_screen/SkinVM.h"
#include "outgame/wallet/WalletService.h"
#include "tests/outgame_home/HomeFixture.h"

namespace HomeTest {
namespace {

using State = SkinCellModel::StateType;

class SkinScreenTest : public HomeFixture {
protected:
    void SetUp() override {
        std::string error;
        // Skin 4 names shop row 77, which is not in the shop table, while skin 5 names row 5,
        // which is. Skin 6 has a path as its name, for the thumbnail check.
        ASSERT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(R"({
            "skin": [["id","skin_id","skin_type","name","sort_order","cost_type","cost_count","shop_id",
                      "unlock_level","is_unlock_preview"], [],
                [1,1,"Piece","piece_classic",1,"Free",0,0,1,1],
                [2,2,"Piece","piece_candy",2,"Coin",500,0,3,1],
                [3,3,"Piece","piece_marble",3,"Coin",100,0,10,0],
                [4,4,"Piece","piece_lost",4,"Purchase",0,77,1,1],
                [5,5,"Piece","piece_store",5,"Purchase",0,5,1,1],
                [6,6,"Piece","../../../etc/passwd",6,"Coin",100,0,1,1],
                [7,1001,"Background","bg_meadow",1,"Free",0,0,1,1],
                [8,1002,"Background","bg_night",2,"Coin",800,0,4,1]],
            "shop": [["id","shop_id","sort_order","item_type","item_id","item_count","img_name","cost_type","iap_id",
                      "start_date","end_date","version_ios","version_android"], [],
                [1,5,1,"Skin",5,1,"skin_store","Purchase",9,"none","none","1.0.0","1.0.0"]]})"),
                                                                      error))
            << error;
        // Stage count 9 is one short of the level 10 that skin 3 needs, and enough for the levels
        // of the others.
        StartHome("", 9);
        SkinService::I().Init();
        // The wallet is emptied first, so the balance is exactly 499: one coin less than skin 2
        // costs.
        WalletService::I().RemoveCoin(WalletService::I().Coin.Value());
        WalletService::I().AddCoin(499);
        OpenHome();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use Home()
        // unchecked.
        ASSERT_TRUE(Home() && Home()->IsStarted());
        Tap(&Home()->_panelFooter.Get()->Button(ProjectName::Home::PanelType::Skin)->GetGameObject());
        RunSeconds(0.5);
    }
    Kel::Skin::SkinVM& Skin() { return *Home()->_skinPanel.Get()->_skin.Get(); }
    // Takes the skin_id and not the row's id: bg_night is 1002 here, although its row is 8. The id
    // must be in the table, since the result is dereferenced.
    SkinCellModel& Cell(int id) { return *Skin().GetModel()->GetCell(id); }
    Engine::Button& Btn(int id) { return *Skin().CellView(id)->_btn.Get(); }
};

TEST_F(SkinScreenTest, StatesAndButtonTexts) {
    struct Case {
        int id;
        State state;
        const char* text;
        bool interactable;
    };
    // Skin 1 is free and worn, so its button is dead and blank. Skins 2 and 1002 show prices of
    // 500 and 800, both above 499. Skin 3 names the level it waits for. Of the two store skins
    // only 5 can be tapped, as its shop row exists.
    for (const Case c : {Case{1, State::Equip, "", false}, Case{2, State::Appear, "500", false},
                         Case{3, State::NotAppear, "Complete\nLevel 10", false},
                         // A store price with no store row: not for sale.
                         Case{4, State::Appear, "", false}, Case{5, State::Appear, "", true},
                         Case{1002, State::Appear, "800", false}}) {
        EXPECT_EQ(Cell(c.id).State().Value(), c.state) << c.id;
        EXPECT_EQ(Skin().CellView(c.id)->_btnText.Get()->GetText(), c.text) << c.id;
        EXPECT_EQ(Btn(c.id).IsInteractable(), c.interactable) << c.id;
    }
    EXPECT_FALSE(Cell(4).IsForSale());
    EXPECT_EQ(Cell(2).ThumbSpritePath(), "Sprites/SkinThumb/Piece/piece_candy");
    EXPECT_EQ(Cell(6).ThumbSpritePath(), ""); // a name that would leave the sprite folder
}

TEST_F(SkinScreenTest, BoughtWithCoinsAndEquippedTheOtherOfItsTypeUnequipped) {
    EXPECT_FALSE(Btn(2).IsInteractable());
    // 499 + 1 = 500, exactly the price: the button must come alive with the new balance, without a
    // frame being run, and the purchase then leaves 0.
    WalletService::I().AddCoin(1);
    EXPECT_TRUE(Btn(2).IsInteractable());
    Tap(&Btn(2).GetGameObject());
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);
    EXPECT_TRUE(SkinService::I().IsUnlock(2));
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), 2);
    EXPECT_EQ(Cell(2).State().Value(), State::Equip);
    // Only one skin of a type is worn at a time, so skin 1 steps back but stays owned and can be
    // selected again.
    EXPECT_EQ(Cell(1).State().Value(), State::Unequip);
    EXPECT_EQ(Skin().CellView(1)->_btnText.Get()->GetText(), "Select");
    EXPECT_EQ(Cell(1001).State().Value(), State::Equip); // backgrounds untouched
    EXPECT_EQ(Skin()._unlockAnim.Get()->ShowCount, 1);

    // The overlay closes only once "Show" has ended, and goes once "Hide" has.
    auto& overlay = *Skin()._unlockAnim.Get();
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_FALSE(overlay._closeBtn.Get()->IsInteractable());
    RunSeconds(0.5);
    ASSERT_TRUE(overlay._closeBtn.Get()->IsInteractable());
    Tap(overlay._closeBtn);
    // The tap only starts the hide animation, so the overlay still counts as shown until that has
    // ended.
    EXPECT_TRUE(overlay.IsShown());
    RunSeconds(0.5);
    EXPECT_FALSE(overlay.IsShown());

    // Select the first one again.
    Tap(&Btn(1).GetGameObject());
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), 1);
    EXPECT_EQ(Cell(2).State().Value(), State::Unequip);
}

TEST_F(SkinScreenTest, AStoreBoughtSkinIsOwnedAtOnceAndEquipped) {
    // Recive makes the skin owned, and the message then tells the open screen, which equips it and
    // shows the overlay. The message for a single skin stands in for the button tap of a coin
    // purchase.
    ItemService::I().Recive(ItemType::Skin, 5, 1);
    Engine::Rx::MessageBroker::Default().Publish(ItemApplyMessage(ItemData("Skin", 5, 1)));
    EXPECT_TRUE(Cell(5).IsUnlock);
    EXPECT_FALSE(Cell(5).CanUnlock);
    EXPECT_EQ(Cell(5).State().Value(), State::Equip);
    EXPECT_EQ(Cell(1).State().Value(), State::Unequip);
    EXPECT_EQ(SkinService::I().EquipPieceSkinId(), 5);
    EXPECT_EQ(Skin()._unlockAnim.Get()->ShowCount, 1);
    // Several rewards, or one that is no skin: ignored.
    Engine::Rx::MessageBroker::Default().Publish(ItemApplyMessage(ItemData("Coin", 0, 10)));
    // Two skins in one message give no single skin to equip, so the overlay's count stays at 1.
    Engine::Rx::MessageBroker::Default().Publish(
        ItemApplyMessage(std::vector<ItemData>{ItemData("Skin", 2, 1), ItemData("Skin", 3, 1)}));
    EXPECT_EQ(Skin()._unlockAnim.Get()->ShowCount, 1);
    // Skin 2 was announced but never granted, and a message alone must not make it owned.
    EXPECT_FALSE(Cell(2).IsUnlock);
}

} // namespace
} // namespace HomeTest
