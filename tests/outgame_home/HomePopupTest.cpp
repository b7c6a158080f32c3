/*
 * Opens popups by tapping the home scene's own buttons and looks them up by type in the scene
 * manager, so a button passes only if its popup object really exists. Templates are registered
 * before the scene opens, and each popup must be gone before the next tap, or the checks that no
 * other popup is open would fail.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "shop_services/settings/SettingPopup.h"
#include "shop_services/shop_ui/ShopPopups.h"
#include "tests/outgame_home/HomeFixture.h"

namespace HomeTest {
namespace {

class HomePopupTest : public HomeFixture {
protected:
    template <typename T> T* Find() { return H().Scenes().FindFirstObjectOfType<T>(); }
    template <typename T> void CloseAll() {
        if (auto* popup = Find<T>())
            popup->Hide();
        // Waits for the object itself to disappear, for at most 5 seconds, since Hide may still
        // have an animation to run.
        ASSERT_TRUE(H().RunUntil([&] { return Find<T>() == nullptr; }, 5.0));
    }
};

// The buttons reach the popups the game wires in: the panel's shop button, the header's settings button;
// an offer with no no-ads entry on sale opens nothing.
TEST_F(HomePopupTest, HomeButtonsOpenTheShopAndTheSettings) {
    SettingPopup::RegisterTemplate(H().Runtime());
    ShopTemplates::Register(H().Runtime());
    StartHome("", 3);
    OpenHome();
    ASSERT_TRUE(Home() && Home()->IsStarted());

    Tap(Home()->_homePanel.Get()->_shopBtn);
    ASSERT_TRUE(H().RunUntil([&] { return Find<ShopPopup>() != nullptr; }, 2.0));
    EXPECT_EQ(Find<SettingPopup>(), nullptr);
    CloseAll<ShopPopup>();

    Tap(Header()._settingBtn);
    ASSERT_TRUE(H().RunUntil([&] { return Find<SettingPopup>() != nullptr; }, 2.0));
    EXPECT_EQ(Find<ShopPopup>(), nullptr);
    CloseAll<SettingPopup>();

    Tap(Home()->_footerBannerBtn);
    // Absence can't be waited for, so a few frames give an unwanted popup time to appear.
    H().RunFrames(3);
    EXPECT_EQ(Find<ShopNoAdsPopup>(), nullptr);
    EXPECT_EQ(Find<ShopPopup>(), nullptr);
}

} // namespace
} // namespace HomeTest
