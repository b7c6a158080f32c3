/*
 * Sets up a simulated device, a game database and a sound player for tests of shop, settings and
 * consent popups, and checks the layout of what they show. A test calls StartIn first, which sets
 * the device values, starts the base fixture, loads the tables and only then registers the popup
 * templates. Popups can then be opened and their root handed to ExpectTidy, which measures texts,
 * buttons and images in world rectangles. The simulated services, the option service and the
 * database are reached through static calls, so their state is shared beyond one fixture object.
 */
#include "tests/shop_ui/ShopUIFixture.h"

#include "app/sound/KelAudioManager.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerOptionService.h"
#include "data/service/PlayerService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "sdk/Services.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "shop_services/consent/GDPRConfigPopup.h"
#include "shop_services/consent/GDPRService.h"
#include "shop_services/settings/SettingPopup.h"
#include "shop_services/shop_ui/ShopPopups.h"

namespace ShopUITest {

namespace {

// Half a pixel of slack on each edge absorbs rounding in the layout. Against a screen from 0 to
// 1080, a left edge at -0.4 or a right edge at 1080.4 passes, while -0.6 or 1080.6 does not.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.X >= outer.X - 0.5f && inner.Y >= outer.Y - 0.5f &&
           inner.X + inner.Width <= outer.X + outer.Width + 0.5f &&
           inner.Y + inner.Height <= outer.Y + outer.Height + 0.5f;
}

// Turns objects into positional rows under a header. Columns id and title with the row {id: 1,
// title: "A"} give [["id","title"], [], [1,"A"]]: the second line is an empty one ahead of the
// data. Cells follow the order of the columns, and a row without one of them throws from at().
nlohmann::json Table(const std::vector<std::string>& columns, const nlohmann::json& rows) {
    nlohmann::json table = nlohmann::json::array({columns, nlohmann::json::array()});
    for (const auto& row : rows) {
        nlohmann::json line = nlohmann::json::array();
        for (const auto& c : columns)
            line.push_back(row.at(c));
        table.push_back(line);
    }
    return table;
}

} // namespace

// Fresh device stand-ins per test: their logs and accounts start empty.
ShopUIFixture::ShopUIFixture() {
    Sdk::Services::Reset();
}
ShopUIFixture::~ShopUIFixture() {
    // The base destructor runs after this body, so its teardown already meets the reset services.
    Sdk::Services::Reset();
}

// The names in braces are plain text here; nothing in this fixture fills them in.
nlohmann::json ShopUIFixture::SampleWords() {
    return nlohmann::json::array({
        {{"id", 1}, {"keyword", "cs_mail_adress"}, {"text", "support@ballrope.example"}},
        {{"id", 2}, {"keyword", "cs_mail_subject"}, {"text", "Help & support"}},
        {{"id", 3},
         {"keyword", "cs_mail_body"},
         {"text", "Hi there\nOS: {os_name}\nApp: {app_version}\nID: {idfa}\nBye"}},
        {{"id", 4}, {"keyword", "delete_all_my_data_mail_adress"}, {"text", "privacy@ballrope.example"}},
        {{"id", 5}, {"keyword", "delete_all_my_data_mail_subject"}, {"text", "Delete my data"}},
        {{"id", 6}, {"keyword", "delete_all_my_data_mail_body"}, {"text", "Model: {model}\nID: {idfa}"}},
    });
}

nlohmann::json ShopUIFixture::SampleLinks() {
    return nlohmann::json::array({
        {{"id", 1}, {"title", "Ad mediation partner"}, {"url", "https://ballrope.example/privacy/ads"}},
        {{"id", 2}, {"title", "Analytics partner"}, {"url", "https://ballrope.example/privacy/analytics"}},
        {{"id", 3},
         {"title", "Attribution partner"},
         {"url", "https://ballrope.example/privacy/attribution"}},
    });
}

void ShopUIFixture::StartIn(const std::string& zone, const std::map<std::string, float>& params,
                            const nlohmann::json& links, const nlohmann::json& words) {
    Platform().Controls().TimeZoneId = zone;
    Platform().Controls().AdvertisingId = "ad-id-42";
    // The zone and advertising id are set above, so whatever the service reads after this reset is
    // already the test's own device.
    GDPRService::ResetForTests();
    Start(params);
    PlayerService::I().Init();
    PlayerOptionService::I().Init();
    // The out-game fixture loaded the parameters only: add the privacy tables, parameters kept.
    auto& game = Shared::Database::DBModel::I().Game;
    // The document below carries its own parameter table, so the loaded parameters are copied into
    // it first. Ids are numbered afresh from 1; keyword and number are kept.
    nlohmann::json paramRows = nlohmann::json::array();
    int id = 1;
    for (const auto& p : game.Parameter.Values())
        paramRows.push_back({{"id", id++}, {"keyword", p->Keyword}, {"number", p->Number}});
    // Only null selects the samples. An empty array is not null and gives a table with headers and
    // no data, which is how a test asks for no partners.
    nlohmann::json doc = {
        {"parameter", Table({"id", "keyword", "number"}, paramRows)},
        {"word", Table({"id", "keyword", "text"}, words.is_null() ? SampleWords() : words)},
        {"gdpr_partner_link", Table({"id", "title", "url"}, links.is_null() ? SampleLinks() : links)},
    };
    // Runs after the standard tables, so an extra table of the same name replaces the standard
    // one. ExtraTables has to be filled before StartIn and goes in as it stands, without passing
    // through Table.
    for (const auto& [name, table] : ExtraTables.items())
        doc[name] = table;
    std::string error;
    // A failed assertion leaves StartIn only, not the calling test: the templates and the sound
    // player are then not set up although the test body goes on.
    ASSERT_TRUE(game.CacheFromJson(doc, error)) << error;
    GDPRConfigPopup::RegisterTemplates(H().Runtime());
    SettingPopup::RegisterTemplate(H().Runtime());
    ShopTemplates::Register(H().Runtime());

    // The kept sound player with the option's hooks, as the app root installs them.
    auto* audioObject = Engine::GameObject::Create("KelAudioManager");
    auto* audio = audioObject->AddComponent<KelAudioManager>();
    auto* bgm =
        Engine::GameObject::Create("BGM", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    auto* se =
        Engine::GameObject::Create("SE", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio->bgmSource = Engine::RefOf(bgm);
    audio->seSource = Engine::RefOf(se);
    // Asks the option at each call, so a change of the setting counts without installing this
    // again.
    audio->IsSoundOn = [] { return PlayerOptionService::I().Sound(); };
    PlayerOptionService::AudioHooks hooks;
    // Looks the player up when the hook fires instead of capturing it, so a hook that outlives the
    // player finds null and does nothing.
    hooks.PauseBGM = [] {
        if (auto* a = KelAudioManager::I())
            a->PauseBGM();
    };
    hooks.UnPauseBGM = [] {
        if (auto* a = KelAudioManager::I())
            a->UnPauseBGM();
    };
    PlayerOptionService::I().SetAudioHooks(hooks);
    // The player's sources and hooks are in place before this frame, so no frame runs with it half
    // wired.
    H().RunFrames(1);
}

Sdk::SimulatedPlatform& ShopUIFixture::Platform() {
    return Sdk::Services::Simulated<Sdk::SimulatedPlatform>();
}

const std::vector<std::string>& ShopUIFixture::Opened() {
    return H().Runtime().App().OpenedUrls();
}

// Only a null root ends the check at once. The other expectations carry on after a failure, so one
// run reports every misfit under the root.
void ShopUIFixture::ExpectTidy(Engine::GameObject* root) {
    ASSERT_NE(root, nullptr);
    Engine::Rect screen{0, 0, 1080, 1920};
    // Parts scrolled out of a list's viewport are not on show: only what lies in a viewport is checked.
    std::vector<Engine::ScrollRect*> scrolls;
    root->GetComponentsInChildren(scrolls);
    // A part counts as hidden as soon as it is not wholly inside the viewport, so a row cut by the
    // edge is skipped too. Scroll rects without content, and those the object does not lie in,
    // have no say.
    auto hidden = [&](Engine::GameObject& object, const Engine::Rect& r) {
        for (auto* scroll : scrolls) {
            auto* content = scroll->Content();
            if (!content || !object.GetTransform().IsChildOf(content->GetTransform()))
                continue;
            if (!Inside(r, scroll->Viewport()->WorldRect())) {
                return true;
            }
        }
        return false;
    };
    std::vector<Engine::Text*> texts;
    root->GetComponentsInChildren(texts);
    for (auto* text : texts) {
        if (text->GetText().empty() || !text->GetGameObject().ActiveInHierarchy())
            continue;
        auto* rect = text->GetRectTransform();
        Engine::Rect box = rect->WorldRect();
        if (hidden(text->GetGameObject(), box))
            continue;
        // Preferred sizes are in the text's own units and the box is in world units. A box 540
        // wide for a size of 1080 gives 0.5, so a preferred width of 900 is compared as 450. The
        // same factor serves the height, which relies on equal scaling in both directions.
        float scale = box.Width / rect->Size().x;
        const auto& info = text->GetTextInfo();
        // Text on several lines is judged by its height alone, as its width is already broken up
        // by wrapping.
        if (info.Lines.size() <= 1) {
            EXPECT_LE(text->PreferredWidth() * scale, box.Width + 1.0f) << text->GetText();
        }
        EXPECT_LE(text->PreferredHeight() * scale, box.Height + 1.0f) << text->GetText();
        EXPECT_GT(info.VisibleCount, 0) << text->GetText();
        EXPECT_TRUE(Inside(box, screen)) << text->GetText();
    }
    std::vector<Engine::Button*> buttons;
    root->GetComponentsInChildren(buttons);
    for (auto* button : buttons) {
        if (!button->GetGameObject().ActiveInHierarchy())
            continue;
        Engine::Rect r = button->GetComponent<Engine::RectTransform>()->WorldRect();
        if (hidden(button->GetGameObject(), r))
            continue;
        // Measured after scaling: a button 100 high shown at 0.8 counts as 80 and fails.
        EXPECT_GE(r.Height, 88.0f) << button->GetGameObject().Path();
        EXPECT_TRUE(Inside(r, screen)) << button->GetGameObject().Path();
    }
    std::vector<Engine::Image*> images;
    root->GetComponentsInChildren(images);
    for (auto* image : images) {
        // Images skip the viewport test, so one scrolled out of a list still needs its sprite.
        // Objects named exactly "Backdrop" are exempt.
        if (image->GetGameObject().ActiveInHierarchy() && image->GetGameObject().Name() != "Backdrop") {
            EXPECT_FALSE(image->SpriteMissing()) << image->SpritePath();
        }
    }
}

} // namespace ShopUITest
