// The data-sharing popup, the terms popup, the mails and the checks on addresses from master data.
#include <string>
#include <vector>

#include "app/popup/PopupFrame.h"
#include "app/popup/PopupManager.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "shop_services/consent/ConfirmationOfTermsPopup.h"
#include "shop_services/consent/GDPRConfigPopup.h"
#include "shop_services/consent/GDPRService.h"
#include "tests/shop_ui/ShopUIFixture.h"

namespace {

using ShopUITest::ShopUIFixture;

// Exercises the consent code from plain string checks up to whole popups. The popup and mail tests
// begin with StartIn, which takes the time zone, parameters, partner rows and words, so test data
// must be ready before that call. Links are observed at two points: RequestedUrls is what the
// platform was asked for, which Mails filters down to mail links, and Opened is what was handed
// on. Log lines are captured through a temporary sink where a refusal matters. Shown reads a null
// component as not shown.
bool Shown(Engine::Component* c) {
    return c && c->GetGameObject().ActiveInHierarchy();
}

TEST(ConsentAddresses, OnlyPlainMailAddressesAndHttpsPagesPass) {
    struct Case {
        std::string Text;
        bool Mail;
        bool Page;
    };
    const Case cases[] = {
        {"support@ballrope.example", true, false},
        {"first.last+tag@mail.ballrope.example", true, false},
        {"a@b.co", true, false},
        {"a@b", false, false},                                     // no domain dot
        {"@ballrope.example", false, false},                       // no local part
        {"x@ballrope.example?bcc=all@evil.example", false, false}, // a header through the address
        {"x@ballrope.example&body=hi", false, false},
        {"x@ballrope.example%0Abcc:y@evil.example", false, false},
        {"x@ballrope.example\nBcc: y@evil.example", false, false},
        {"x,y@ballrope.example", false, false},
        {"x y@ballrope.example", false, false},
        {"x@@ballrope.example", false, false},
        {"x@-bad.example", false, false},
        {"https://ballrope.example/privacy", false, true},
        {"HTTPS://ballrope.example", false, true},
        {"https://ballrope.example/a?b=c#d", false, true},
        {"javascript:alert(1)", false, false},
        {"http://ballrope.example", false, false},
        {"https://", false, false},
        {"https:///path", false, false},
        {"https://user@evil.example/", false, false},
        {"https://ballrope.example/\nx", false, false},
        {"https://ballrope.example/ a", false, false},
        {"file:///etc/passwd", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GDPRService::IsPlainMailAddress(c.Text), c.Mail) << c.Text;
        EXPECT_EQ(GDPRService::IsWebPageUrl(c.Text), c.Page) << c.Text;
    }
}

class Consent : public ShopUIFixture {
protected:
    GDPRConfigPopup* OpenConsent() {
        auto* popup = PopupManager::I()->Create<GDPRConfigPopup>(GDPRConfigPopup::TemplatePath, true);
        EXPECT_NE(popup, nullptr);
        popup->Init();
        popup->Show();
        // The wait gives the popup time to finish showing before a test presses anything on it.
        RunSeconds(0.4);
        return popup;
    }
    // The mail links the platform was asked to open.
    std::vector<std::string> Mails() {
        std::vector<std::string> mails;
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test.
        for (const auto& url : Platform().RequestedUrls())
            if (url.rfind("mailto:", 0) == 0)
                mails.push_back(url);
        return mails;
    }
};

TEST_F(Consent, TheZoneTestComparesWholeIdsOnly) {
    struct Case {
        const char* Zone;
        bool Consent;
    };
    for (Case c : {Case{"Europe/Berlin", true}, Case{"Europe/Paris", true}, Case{"Atlantic/Canary", true},
                   Case{"europe/paris", false}, Case{"Europe/Paris ", false}, Case{"Asia/Tokyo", false},
                   Case{"CET", false}, Case{"", false}}) {
        Platform().Controls().TimeZoneId = c.Zone;
        // The reset comes after the zone is set, so no row can be answered from state kept for an
        // earlier one.
        GDPRService::ResetForTests();
        EXPECT_EQ(GDPRService::I().IsGDPRTimeZone(), c.Consent) << c.Zone;
    }
    EXPECT_EQ(GDPRService::I().TimeZoneNames().size(), 37u);
}

TEST_F(Consent, TheSwitchSavesAtOnceAndDecidesConfirmDeleteAndTheOffNote) {
    StartIn("Europe/Berlin");
    EXPECT_TRUE(PlayerService::I().IsShareMyData()) << "a first start shares";
    // Sharing is turned off before the popup opens, so it starts with confirm hidden, the off note
    // shown and deletion enabled. The tap on the switch below must flip all three.
    PlayerService::I().SetShareMyData(false);
    auto* popup = OpenConsent();
    EXPECT_EQ(popup->_closeBtn.Get(), nullptr);
    EXPECT_EQ(popup->GetTransform().Find("Panel/CloseBtn"), nullptr) << "the boot waits on confirm alone";
    EXPECT_FALSE(Shown(popup->_yesBtn.Get()));
    EXPECT_TRUE(popup->_disableImageObject.Get()->ActiveInHierarchy());
    EXPECT_TRUE(popup->_deleteAllMyDataBtn.Get()->IsInteractable());

    Tap(popup->_shareMyDataToggle);
    EXPECT_TRUE(PlayerService::I().IsShareMyData());
    EXPECT_TRUE(Shown(popup->_yesBtn.Get()));
    EXPECT_FALSE(popup->_disableImageObject.Get()->ActiveInHierarchy());
    EXPECT_FALSE(popup->_deleteAllMyDataBtn.Get()->IsInteractable());

    int yes = 0;
    popup->YesEvent.push_back([&] { ++yes; });
    popup->Init(); // the boot's Init binds nothing twice
    // The popup is destroyed after confirming, so only a weak reference can be asked about it
    // later.
    Engine::WeakRef<GDPRConfigPopup> ref = Engine::RefOf(popup);
    // Invoking the handler twice with no frame between stands for a double press; the second must
    // not reach YesEvent, so the count stays 1.
    popup->_yesBtn.Get()->OnClick.Invoke();
    popup->_yesBtn.Get()->OnClick.Invoke();
    EXPECT_EQ(yes, 1);
    RunSeconds(0.5);
    EXPECT_EQ(ref.Get(), nullptr) << "hidden and gone";

    // Saved at the press: the stored row reads it.
    auto& info = Shared::Database::DBModel::I().Player.PlayerInfo;
    info.Record2Cache();
    EXPECT_TRUE(info.Value()->IsShareMyData);
}

TEST_F(Consent, PartnerLinksOpenOnlyHttpsPages) {
    // One https page, one script address and one plain http page: only the first may open, which
    // gives the single entry in Opened and the two logged refusals below.
    StartIn("Europe/Berlin", {},
            nlohmann::json::array({
                {{"id", 1}, {"title", "Ads partner"}, {"url", "https://ballrope.example/privacy/ads"}},
                {{"id", 2}, {"title", "Bad partner"}, {"url", "javascript:alert(document.cookie)"}},
                {{"id", 3}, {"title", "Plain partner"}, {"url", "http://ballrope.example/privacy"}},
            }));
    auto* popup = OpenConsent();
    auto* content = popup->_scrollViewContent.Get();
    ASSERT_NE(content, nullptr);
    std::vector<Engine::Button*> links;
    content->GetComponentsInChildren(links);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(LabelOf(links[0])->GetText(), "Ads partner");
    std::vector<std::string> logged;
    // The sink writes into a local vector, so Log::Reset has to run before this test returns.
    Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    // The three presses follow each other without a wait and all get through, so the re-press
    // guard holds back a repeat on the same link, not a press on another one.
    for (auto* link : links)
        Tap(&link->GetGameObject());
    Engine::Log::Reset();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://ballrope.example/privacy/ads"});
    EXPECT_EQ(logged.size(), 2u) << "each refusal is logged";
    // The word "cookie" occurs only in the second partner's address, so finding it would mean the
    // address had been logged.
    for (const auto& line : logged)
        EXPECT_EQ(line.find("cookie"), std::string::npos) << "the address stays out of the log";
    // A second press within the guard opens nothing more.
    Tap(&links[0]->GetGameObject());
    EXPECT_EQ(Opened().size(), 1u);
    // Running 0.6 s outlasts the guard, so the same link opens again.
    RunSeconds(0.6);
    Tap(&links[0]->GetGameObject());
    EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(Consent, AnEmptyPartnerTableGivesAPopupWithoutLinks) {
    StartIn("Europe/Berlin", {}, nlohmann::json::array());
    auto* popup = OpenConsent();
    std::vector<Engine::Button*> links;
    popup->_scrollViewContent.Get()->GetComponentsInChildren(links);
    EXPECT_TRUE(links.empty());
}

TEST_F(Consent, TheDeletionMailCarriesTheWordsEncodedAndTheAddressPlain) {
    StartIn("Europe/Berlin");
    // The space and ampersand in the model name have to be encoded, giving Pixel%20%26%20Co; a
    // bare & would end the body and start another field of the link.
    Platform().Controls().DeviceModel = "Pixel & Co";
    // The delete button takes presses only while sharing is off.
    PlayerService::I().SetShareMyData(false);
    auto* popup = OpenConsent();
    Tap(popup->_deleteAllMyDataBtn);
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(Mails()[0],
              "mailto:privacy@ballrope.example?subject=Delete%20my%20data&body=Model%3A%20Pixel%20%26%20Co"
              "%0AID%3A%20ad-id-42");
    EXPECT_EQ(Opened(), Mails()) << "handed on to the desktop's mail program";
    Tap(popup->_deleteAllMyDataBtn);
    EXPECT_EQ(Mails().size(), 1u) << "within the re-press guard";
}

TEST_F(Consent, WithoutAnAdvertisingIdTheMailLeavesItsIdLineOut) {
    StartIn("Europe/Berlin");
    // With no advertising id, the whole id line must go, not just its value.
    Platform().Controls().AdvertisingId.reset();
    Platform().Controls().AdvertisingIdError = "no advertising-id service";
    Platform().Controls().OsDescription = "Linux 6";
    GDPRService::I().OpenContactUsMailer();
    ASSERT_EQ(Mails().size(), 1u);
    // Decoded, the body has four lines: "Hi there", "OS: Linux 6", "App: " with the version, and
    // "Bye". The line break before "Bye" survives the dropped line.
    EXPECT_EQ(Mails()[0],
              "mailto:support@ballrope.example?subject=Help%20%26%20support&body=Hi%20there%0AOS%3A%20"
              "Linux%206%0AApp%3A%20" +
                  Platform().AppVersion() + "%0ABye");
}

TEST_F(Consent, AHostileMailAddressFromMasterDataOpensNothing) {
    auto words = ShopUIFixture::SampleWords();
    // The two mail addresses are replaced by position, so this test depends on the order of the
    // rows in SampleWords.
    words[0]["text"] = "support@ballrope.example?bcc=everyone@evil.example";
    words[3]["text"] = "javascript:alert(1)";
    StartIn("Europe/Berlin", {}, nullptr, words);
    std::vector<std::string> logged;
    Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    GDPRService::I().OpenContactUsMailer();
    GDPRService::I().OpenDeleteAllMyDataMailer();
    Engine::Log::Reset();
    EXPECT_TRUE(Platform().RequestedUrls().empty());
    EXPECT_TRUE(Opened().empty());
    int refusals = 0;
    for (const auto& line : logged) {
        // The comparison adds 1 or 0, so this counts the lines that carry the refusal text; one is
        // expected from each of the two mailers.
        refusals += line.find("not a plain address") != std::string::npos;
        EXPECT_EQ(line.find("evil"), std::string::npos) << "the address stays out of the log: " << line;
    }
    EXPECT_EQ(refusals, 2);
}

TEST_F(Consent, MissingWordsStillOpenAMail) {
    // Only the support address has a word here. The missing subject and body become empty fields,
    // and the link keeps both names.
    StartIn("Europe/Berlin", {}, nullptr,
            nlohmann::json::array(
                {{{"id", 1}, {"keyword", "cs_mail_adress"}, {"text", "support@ballrope.example"}}}));
    GDPRService::I().OpenContactUsMailer();
    EXPECT_EQ(Mails(), std::vector<std::string>{"mailto:support@ballrope.example?subject=&body="});
}

TEST_F(Consent, TheTermsPopupConfirmsOnlyOnceAgreedAndOpensBothPages) {
    StartIn("Europe/Berlin");
    auto* popup =
        PopupManager::I()->Create<ConfirmationOfTermsPopup>(ConfirmationOfTermsPopup::TemplatePath, true);
    ASSERT_NE(popup, nullptr);
    int yes = 0;
    popup->YesEvent.push_back([&] { ++yes; });
    popup->Init();
    popup->Show();
    RunSeconds(0.4);
    EXPECT_EQ(popup->_description.Get()->GetText(),
              "You can start playing if you agree to the following items.");
    EXPECT_EQ(popup->GetTransform().Find("Panel/CloseBtn"), nullptr);
    EXPECT_FALSE(popup->_yesBtn.Get()->IsInteractable());
    // The press on the disabled button must not raise YesEvent, so the count is still 0.
    Tap(popup->_yesBtn);
    EXPECT_EQ(yes, 0);

    Tap(popup->_termsOfUseBtn);
    Tap(popup->_privacyPolicyUseBtn);
    ASSERT_EQ(Opened().size(), 2u);
    EXPECT_EQ(Opened()[0].rfind("https://", 0), 0u) << Opened()[0];
    EXPECT_EQ(Opened()[1].rfind("https://", 0), 0u) << Opened()[1];
    // Two valid pages are not enough: both buttons wired to the same address would pass the prefix
    // checks above.
    EXPECT_NE(Opened()[0], Opened()[1]);

    // Three presses of the toggle give agreed, withdrawn, agreed again. Confirm must follow each
    // change, and the last one leaves it enabled for the presses below.
    Tap(popup->_agreeAllToggle);
    EXPECT_TRUE(popup->_yesBtn.Get()->IsInteractable());
    Tap(popup->_agreeAllToggle);
    EXPECT_FALSE(popup->_yesBtn.Get()->IsInteractable());
    Tap(popup->_agreeAllToggle);
    // As with the consent popup, two presses in a row must confirm once.
    popup->_yesBtn.Get()->OnClick.Invoke();
    popup->_yesBtn.Get()->OnClick.Invoke();
    EXPECT_EQ(yes, 1);
}

} // namespace
