/*
 * Builds the stage's popups in code and registers each builder under a path joined from the popup
 * folder and the popup's class name. A builder takes a root object, lays the shared frame on it,
 * adds the popup component and stores references to the widgets in the component's fields. Small
 * helpers make the repeated parts: wide buttons, emoji pictures and the win streak badge. Register
 * has to run before one of these popups is asked for by its path.
 */
#include "game/stage/StagePopupTemplates.h"

#include "app/popup/PopupClassName.h"
#include "app/popup/PopupFrame.h"
#include "app/settings/ResourcesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/stage/GimmickTutorialPopup.h"
#include "game/stage/InGameBoosterBuyPopup.h"
#include "game/stage/InGameClearPopup.h"
#include "game/stage/InGameFailPopups.h"
#include "game/stage/StageStyle.h"
#include "outgame/gift_box/GiftBoxAnimView.h"
#include "outgame/gift_box/GiftBoxTemplates.h"
#include "outgame/win_streak_badge/WinStreakBadgeTemplate.h"
#include "outgame/win_streak_badge/WinStreakVM.h"
#include "shop_services/settings/SettingPopup.h"

namespace ProjectName::InGame {

namespace {

Engine::Button* Wide(const char* name, Engine::Transform* panel, const std::string& label,
                     const Engine::Color& colour, const glm::vec2& at,
                     const glm::vec2& size = {380.0f, 90.0f}) {
    auto* btn = Engine::UiFactory::CreateButton(name, panel, label, size, colour, Engine::Colors::White, at);
    // GetComponent's result is used unchecked, so this relies on CreateButton putting an Image on
    // the button's own object. The label below is looked up with a check instead.
    btn->GetComponent<Engine::Image>()->SetSpritePath("Sprites/InGame/button");
    if (auto* text = LabelOf(btn))
        text->SetFontSize(32.0f);
    return btn;
}

// Returns the object rather than the image, which is the form the popups' emoji fields take.
Engine::GameObject* Emoji(Engine::Transform* panel, const char* name, const char* sprite, float y) {
    auto* image =
        Engine::UiFactory::CreateImage(name, panel, {150.0f, 150.0f}, Engine::Colors::White, {0.0f, y});
    image->SetSpritePath(sprite);
    // The picture takes no raycasts, so it cannot swallow a press meant for something under it.
    image->RaycastTarget = false;
    return &image->GetGameObject();
}

// Gives null when the badge template cannot be instantiated or carries no WinStreakVM. Callers
// test for that and leave _winStreak unset, so a popup is still built without its badge.
Kel::WinStreak::WinStreakVM* Badge(Engine::Transform* panel, float y) {
    auto* made = Engine::Runtime::Current().GetResources().Instantiate(
        Kel::WinStreak::WinStreakBadgeTemplate::Path, panel);
    if (!made)
        return nullptr;
    // Instantiate is given only a path and a parent, so the badge is moved to its height
    // afterwards.
    if (auto* rect = made->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, y});
    return made->GetComponent<Kel::WinStreak::WinStreakVM>();
}

// The gift animation and the input blocker hang on the root and not on the panel, so whatever
// moves or scales the panel alone leaves them in place.
void BuildClear(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {540.0f, 700.0f});
    frame.CloseBtn->GetGameObject().SetActive(false); // the clear is answered by Next
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<InGameClearPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    auto* title = AddPopupText(panel, "Title", 56.0f, {480.0f, 80.0f}, 270.0f);
    title->SetText("Level Clear!");
    popup->_title = Engine::RefOf(title);
    // The title reads "Level Clear!" until something replaces it; these words are handed over as a
    // list and none is picked here.
    popup->_titleWords = {"Great!", "Excellent!", "Awesome!", "Brilliant!"};
    // Both emojis and the badge below stand at height 120 and would overlap if shown together.
    // This builder switches none of them off, so the choice is left to the popup.
    popup->_emojies = {Engine::RefOf(Emoji(panel, "EmojiHappy", "Sprites/InGame/emoji_happy", 120.0f)),
                       Engine::RefOf(Emoji(panel, "EmojiStar", "Sprites/InGame/emoji_star", 120.0f))};
    if (auto* badge = Badge(panel, 120.0f))
        popup->_winStreak = Engine::RefOf(badge);
    auto* reward = Engine::UiFactory::CreateRect("ClearReward", panel, {300.0f, 80.0f}, {0.0f, -20.0f});
    // The icon and the amount are both children of this row, so the one group covers them
    // together.
    popup->_clearRewardCg = Engine::RefOf(reward->GetGameObject().AddComponent<Engine::CanvasGroup>());
    auto* coin = Engine::UiFactory::CreateImage("CoinIcon", &reward->GetTransform(), {64.0f, 64.0f},
                                                Engine::Colors::White, {-70.0f, 0.0f});
    coin->SetSpritePath("Sprites/Item/coin");
    coin->RaycastTarget = false;
    // Starts empty because the builder knows no amount; the popup gets the reference to fill it
    // in.
    auto* coins = Engine::UiFactory::CreateText("ClearRewardCoinText", &reward->GetTransform(), "", 44.0f,
                                                {180.0f, 70.0f}, PopupStyle::Ink);
    coins->GetRectTransform()->SetAnchoredPosition({50.0f, 0.0f});
    coins->RaycastTarget = false;
    popup->_clearRewardCoinText = Engine::RefOf(coins);
    // Both buttons are children of this area, so switching the area's object covers them at once.
    // With centred pivots the 90 high buttons at 55 and -55 span 10 to 100 and -100 to -10, which
    // leaves a gap of 20 inside the 220 high area.
    auto* area = Engine::UiFactory::CreateRect("BtnArea", panel, {480.0f, 220.0f}, {0.0f, -210.0f});
    popup->_btnArea = Engine::RefOf(&area->GetGameObject());
    auto* withAd = Wide("NextWithAdBtn", &area->GetTransform(), "Claim x3", StageStyle::Video, {0.0f, 55.0f});
    popup->_nextWithAdBtn = Engine::RefOf(withAd);
    // The label is kept as well as the button so that "Claim x3" can be changed later. No such
    // reference is kept for Next.
    popup->_nextWithAdBtnText = Engine::RefOf(LabelOf(withAd));
    popup->_nextBtn =
        Engine::RefOf(Wide("NextBtn", &area->GetTransform(), "Next", StageStyle::Play, {0.0f, -55.0f}));
    auto* gift = Engine::Runtime::Current().GetResources().Instantiate(
        Kel::GiftBox::GiftBoxTemplates::AnimViewPath, &root.GetTransform());
    // Without the gift template the field stays unset and the rest of the popup is still built.
    if (gift)
        popup->_rewardReciveAnim = Engine::RefOf(gift->GetComponent<Kel::GiftBox::GiftBoxAnimView>());
    auto* block = Engine::UiFactory::CreateBlocker("InputBlock", &root.GetTransform());
    popup->_inputBlock = Engine::RefOf(&block->GetGameObject());
}

// Shared by the two popups that offer a revive. TOffer must have every field assigned below under
// the same name, or the instantiation in Register does not compile. Unlike the clear popup, the
// frame's close button stays active and is handed over, since an offer can be declined.
template <typename TOffer> void BuildOffer(Engine::GameObject& root, const char* title, const char* emoji) {
    PopupFrame frame = BuildPopupFrame(root, {540.0f, 640.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<TOffer>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    AddPopupText(panel, "Title", 44.0f, {460.0f, 70.0f}, 250.0f)->SetText(title);
    popup->_emoji = Engine::RefOf(Emoji(panel, "Emoji", emoji, 100.0f));
    if (auto* badge = Badge(panel, 100.0f))
        popup->_winStreak = Engine::RefOf(badge);
    // Made with an empty label, which is then filled and moved 60 to the left to make room for the
    // coin icon at 90 and the price at 150. The price box is 90 wide, so it ends at 195, just
    // inside the button's edge at 200.
    auto* coin = Wide("ReviveByCoinBtn", panel, "", StageStyle::Coin, {0.0f, -60.0f}, {400.0f, 100.0f});
    popup->_reviveByCoinBtn = Engine::RefOf(coin);
    auto* coinLabel = LabelOf(coin);
    coinLabel->SetText("+1 Move");
    coinLabel->GetRectTransform()->SetAnchoredPosition({-60.0f, 0.0f});
    popup->_reviveByCoinText = Engine::RefOf(coinLabel);
    auto* costIcon = Engine::UiFactory::CreateImage("CostIcon", &coin->GetTransform(), {44.0f, 44.0f},
                                                    Engine::Colors::White, {90.0f, 0.0f});
    costIcon->SetSpritePath("Sprites/Item/coin");
    // The icon and the price lie on top of the button; both ignore raycasts so that a press on
    // them reaches the button.
    costIcon->RaycastTarget = false;
    auto* cost = Engine::UiFactory::CreateText("CostText", &coin->GetTransform(), "", 30.0f, {90.0f, 50.0f},
                                               Engine::Colors::White);
    cost->GetRectTransform()->SetAnchoredPosition({150.0f, 0.0f});
    cost->RaycastTarget = false;
    popup->_reviveByCoinCostText = Engine::RefOf(cost);
    // Sits 120 below the coin button; as both are 100 high, 20 is left between them.
    auto* ad = Wide("ReviveByAdBtn", panel, "+1 Move", StageStyle::Video, {0.0f, -180.0f}, {400.0f, 100.0f});
    popup->_reviveByAdBtn = Engine::RefOf(ad);
    popup->_reviveByAdBtnText = Engine::RefOf(LabelOf(ad));
}

void BuildOver(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {520.0f, 480.0f});
    // Hidden, and not stored in the popup, so Retry and Home are the only answers.
    frame.CloseBtn->GetGameObject().SetActive(false);
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<InGameOverPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    AddPopupText(panel, "Title", 48.0f, {460.0f, 70.0f}, 160.0f)->SetText("Level Failed");
    popup->_resetBtn = Engine::RefOf(Wide("ResetBtn", panel, "Retry", StageStyle::Play, {0.0f, -10.0f}));
    popup->_homeBtn = Engine::RefOf(Wide("HomeBtn", panel, "Home", PopupStyle::No, {0.0f, -130.0f}));
}

void BuildQuit(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {520.0f, 560.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<InGameConfirmQuitPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    AddPopupText(panel, "Title", 44.0f, {460.0f, 70.0f}, 220.0f)->SetText("Quit Level?");
    // Built whether or not a badge could be made, and no reference to it is stored.
    AddPopupText(panel, "Warning", 26.0f, {460.0f, 70.0f}, -60.0f)->SetText("You will lose your win streak!");
    if (auto* badge = Badge(panel, 90.0f))
        popup->_winStreak = Engine::RefOf(badge);
    popup->_quitBtn = Engine::RefOf(Wide("QuitBtn", panel, "Quit", StageStyle::Quit, {0.0f, -180.0f}));
}

// Serves both tutorial popups through the same field names. The title, description and thumbnail
// are created without content, so the popup has to fill them for the gimmick it explains.
template <typename TTutorial> void BuildTutorial(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {520.0f, 600.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<TTutorial>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    popup->_titleText = Engine::RefOf(AddPopupText(panel, "Title", 40.0f, {460.0f, 60.0f}, 240.0f));
    auto* image =
        Engine::UiFactory::CreateImage("Thumbnail", panel, {240.0f, 240.0f}, Engine::Colors::White, {0, 50});
    image->RaycastTarget = false;
    popup->_thumbnailImage = Engine::RefOf(image);
    popup->_descriptionText =
        Engine::RefOf(AddPopupText(panel, "Description", 26.0f, {460.0f, 120.0f}, -170.0f));
}

// The path comes from the class itself, so code that opens a popup must form it the same way.
// Renaming a popup class therefore also changes where its template is found.
template <typename T> void Add(Engine::Resources& resources, Engine::TemplateBuilder builder) {
    resources.RegisterTemplate(Engine::Resources::Join(ResourcesData::PopupPath, PopupClassName<T>()),
                               std::move(builder));
}

} // namespace

void StagePopupTemplates::Register(Engine::Runtime& runtime) {
    auto& resources = runtime.GetResources();
    Add<InGameClearPopup>(resources, BuildClear);
    // A builder receives only the root, so the lambda supplies the title and the emoji. It
    // captures nothing and can run long after Register has returned.
    Add<InGameConfirmOverPopup>(resources, [](Engine::GameObject& root) {
        BuildOffer<InGameConfirmOverPopup>(root, "Out of Moves", "Sprites/InGame/emoji_sad");
    });
    Add<InGameConfirmOverByBombPopup>(resources, [](Engine::GameObject& root) {
        BuildOffer<InGameConfirmOverByBombPopup>(root, "Boom!", "Sprites/InGame/emoji_boom");
    });
    Add<InGameOverPopup>(resources, BuildOver);
    Add<InGameConfirmQuitPopup>(resources, BuildQuit);
    // Needs no lambda: the template's instantiation already has the signature of a builder.
    Add<GimmickTutorialPopup>(resources, BuildTutorial<GimmickTutorialPopup>);
    Add<PlayerGimmickTutorialPopup>(resources, BuildTutorial<PlayerGimmickTutorialPopup>);
    // These two build their own templates and take the runtime itself instead of going through
    // Add.
    InGameBoosterBuyPopup::RegisterTemplate(runtime);
    SettingPopup::RegisterTemplate(runtime);
}

} // namespace ProjectName::InGame
