#pragma once

#include <map>
#include <string>

#include "tests/outgame_ui/OutGameUIFixture.h"

namespace ProjectName::Home {
class HomeSceneVM;
}
class LoginBonusPopup;

namespace HomeTest {

// The out-game fixture with the home scene registered, a login-bonus master and a stage count.
class HomeFixture : public OutGameUITest::OutGameUIFixture {
protected:
    // Parameters of the full home (two slots, home then skin, footer and banner on, bonus from stage 1).
    static std::map<std::string, float> HomeParams(const std::map<std::string, float>& extra = {});
    // Starts the services with `loginBonusRows` (JSON rows of login_bonus, without the header line).
    void StartHome(const std::string& loginBonusRows, int stageCount,
                   const std::map<std::string, float>& extra = {});
    // Loads the home scene and runs until its start has finished or the login-bonus popup is up.
    void OpenHome();
    ProjectName::Home::HomeSceneVM* Home();
    LoginBonusPopup* Popup();
};

} // namespace HomeTest
