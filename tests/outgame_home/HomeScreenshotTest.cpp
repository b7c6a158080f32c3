// Phone-sized frames of the home scene saved under build/screenshots for a look, with checks that texts fit
// their boxes on one line and every sprite was found.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/model/DBModel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "outgame/home_panel/PanelMoverVM.h"
#include "outgame/login_bonus/LoginBonusPopup.h"
#include "outgame/panel_footer/PanelFooterBtnView.h"
#include "outgame/panel_footer/PanelFooterView.h"
#include "outgame/skin/SkinService.h"
#include "outgame/wallet/WalletService.h"
#include "tests/outgame_home/HomeFixture.h"

namespace HomeTest {
namespace {

// The portrait screen size is set in the constructor, before a test can load the scene, so the
// layout is built for that size from the start.
class HomeScreenshotTest : public HomeFixture {
protected:
    HomeScreenshotTest() { UseScreen(1080, 1920); }

    // Walks the tree below root and checks only what is visible: inactive objects, empty texts and
    // images without a sprite path are passed over.
    void ExpectTidy(Engine::GameObject* root) {
        std::vector<Engine::Text*> texts;
        root->GetComponentsInChildren(texts);
        for (auto* text : texts) {
            if (text->GetText().empty() || !text->GetGameObject().ActiveInHierarchy())
                continue;
            auto* rect = text->GetRectTransform();
            // PreferredWidth is in the text's own units and WorldRect in scaled ones, so the ratio
            // of the two widths converts between them. A box 400 wide that is drawn 600 wide gives
            // 1.5, and a text preferring 200 is compared as 300 against 601. The box needs a width
            // of its own above zero.
            const float scale = rect->WorldRect().Width / rect->Size().x;
            EXPECT_LE(text->PreferredWidth() * scale, rect->WorldRect().Width + 1.0f) << text->GetText();
            // Only the breaks the text asks for.
            const auto lines =
                static_cast<std::size_t>(std::count(text->GetText().begin(), text->GetText().end(), '\n')) +
                1;
            // A text with one newline must lay out as two lines; a third would mean that the box
            // was too narrow and the text wrapped.
            EXPECT_EQ(text->GetTextInfo().Lines.size(), lines) << text->GetText();
        }
        std::vector<Engine::Image*> images;
        root->GetComponentsInChildren(images);
        for (auto* image : images) {
            if (image->GetGameObject().ActiveInHierarchy() && !image->SpritePath().empty()) {
                EXPECT_FALSE(image->SpriteMissing()) << image->SpritePath();
            }
        }
    }
};

TEST_F(HomeScreenshotTest, HomePanelSkinPanelAndLoginBonus) {
    std::string error;
    // A table is given as its column names, an empty row and then the data rows. The rows are
    // cached before the scene opens, so the skin panel has cells to draw.
    ASSERT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(R"({
        "skin": [["id","skin_id","skin_type","name","sort_order","cost_type","cost_count","shop_id",
                  "unlock_level","is_unlock_preview"], [],
            [1,1,"Piece","piece_classic",1,"Free",0,0,1,1], [2,2,"Piece","piece_candy",2,"Coin",500,0,3,1],
            [3,3,"Piece","piece_marble",3,"Coin",100,0,10,0], [4,1001,"Background","bg_meadow",1,"Free",0,0,1,1]]})"),
                                                                  error))
        << error;
    // One group of seven days with coins and boosters in turn, so the popup's frame shows both
    // kinds of reward.
    StartHome(R"([1,1,1,1,"Coin",0,50,0],[2,2,1,2,"Booster",0,1,0],[3,3,1,3,"Coin",0,100,0],)"
              R"([4,4,1,4,"Booster",1,1,0],[5,5,1,5,"Coin",0,150,0],[6,6,1,6,"Booster",0,2,0],)"
              R"([7,7,1,7,"Coin",0,300,0])",
              8);
    SkinService::I().Init();
    WalletService::I().AddCoin(1250);
    OpenHome();
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Gives the show animation time to end, so the frame and the measured boxes are those of the
    // popup at rest.
    RunSeconds(0.5);
    Shot("home_login_bonus.png");
    ExpectTidy(&popup->GetGameObject());
    Tap(popup->_closeBtn);
    // The home scene finishes its start only after the popup has closed, so the home frame has to
    // wait for that.
    ASSERT_TRUE(H().RunUntil([&] { return Home() && Home()->IsStarted(); }, 5.0));
    RunSeconds(0.8);
    Shot("home_panel.png");
    // Starts from the parent of the home object, which takes in its siblings as well.
    ExpectTidy(&Home()->GetGameObject().GetTransform().Parent()->GetGameObject());

    Tap(&Home()->_panelFooter.Get()->Button(ProjectName::Home::PanelType::Skin)->GetGameObject());
    RunSeconds(0.5);
    Shot("home_skin_panel.png");
    ExpectTidy(&Home()->_skinPanel.Get()->GetGameObject());
}

} // namespace
} // namespace HomeTest
