#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/outgame_ui/OutGameUIFixture.h"

namespace Sdk {
class SimulatedPlatform;
}
namespace Engine {
class GameObject;
}

namespace ShopUITest {

// The out-game fixture with the privacy words, partner links and the popup templates of these screens, the
// device in a chosen time zone and a kept sound player.
class ShopUIFixture : public OutGameUITest::OutGameUIFixture {
protected:
    ShopUIFixture();
    ~ShopUIFixture() override;

    // The zone is fixed before the consent service first reads it. `links` replace the sample partners.
    void StartIn(const std::string& zone, const std::map<std::string, float>& params = {},
                 const nlohmann::json& links = nullptr, const nlohmann::json& words = nullptr);
    Sdk::SimulatedPlatform& Platform();
    // Addresses the engine opened (browser and mail).
    const std::vector<std::string>& Opened();
    // Every active text fits its box (wrapped lines included) and lies on the screen; every active
    // button is at least 88 pixels high.
    void ExpectTidy(Engine::GameObject* root);

    // More master tables (arrays with their header rows) loaded with the privacy ones.
    nlohmann::json ExtraTables = nlohmann::json::object();

    static nlohmann::json SampleWords();
    static nlohmann::json SampleLinks();
};

} // namespace ShopUITest
