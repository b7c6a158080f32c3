/*
 * Starts the home scene in a fixed order, then routes its events. InitAsync fills the header,
 * panels, footer and banner from the model, awaits SceneInitAsync, then waits for the header's
 * slide and the login bonus before it turns input on. Bind keeps the banner and the no-ads buttons
 * in step with ad removal, while SetEvent links clicks to the hooks wired by the game, to tab
 * changes and to the exit into a stage. The handlers reach the scene through a weak reference and
 * do nothing once it is gone.
 */
#include "outgame/home/HomeSceneVM.h"

#include "app/button/ObservableExtension.h"
#include "app/sound/KelAudioManager.h"
#include "app/ui/GlobalUI.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/heart_ui/HeartVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "outgame/home_panel/PanelMoverVM.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/login_bonus/LoginBonusVM.h"
#include "outgame/panel_footer/PanelFooterView.h"
#include "outgame/stage_ladder/PlayBtn.h"
#include "outgame/stage_ladder/StageProgressVM.h"

namespace ProjectName::Home {

Engine::Task<void> HomeSceneVM::InitAsync(std::shared_ptr<HomeSceneModel> model) {
    // Both are taken before the first wait, because this object may be destroyed while the
    // coroutine is suspended. The checks after each wait read these locals first and touch no
    // member until they pass.
    auto self = Engine::RefOf(this);
    auto token = GetDestroyToken();
    // 1. banner
    if (model->FooterBannerEnable) {
        if (ShowBannerBottom)
            ShowBannerBottom();
    } else if (HideBannerBottom) {
        // Runs even if no banner was shown by this scene, so one left over from an earlier scene
        // goes away too.
        HideBannerBottom();
    }
    // 2. music: no scene names one, so whatever plays fades out.
    if (auto* audio = KelAudioManager::I(); audio && model->BGMPath())
        audio->CrossFadeBGM(model->BGMPath(), 0.5f, 0.5f, true);
    else if (audio)
        audio->FadeOutBGM(0.5f);
    // 3. header and fly-in (each once per run)
    auto* ui = GlobalUI::I();
    // May be null, and the header steps are then skipped. The raw pointer is used only before the
    // first co_await; SetEvent and SetInput fetch the header again.
    auto* header = ui ? ui->Header() : nullptr;
    if (header) {
        header->Init();
        header->SetContentMode(ProjectName::Common::HeaderContentMode::Default);
    }
    if (auto* effects = ui ? ui->ItemAddEffect() : nullptr)
        effects->Init();
    // 4. panels and footer
    if (auto* mover = _panelMover.Get())
        mover->Init(model->PanelMover);
    // The footer gets its tabs and its selected tab from the same mover model as the panels, so
    // both begin on the same panel.
    if (auto* footer = _panelFooter.Get())
        footer->Init(model->FooterEnable, model->PanelMover->Types(),
                     model->PanelMover->CurrentType().Value());
    // 5. banner area
    if (auto* area = _footerBannerArea.Get())
        area->SetActive(model->FooterBannerEnable);
    // 6. panels' contents and the login bonus
    if (auto* home = _homePanel.Get())
        home->Init(model->HomePanel);
    // The skin model was built with an empty purchase function. Both hooks go in before the skin
    // panel receives the model, so its Init already finds them there.
    model->SkinPanel->Skin->SetPurchase(BuySkinWithPurchase);
    model->SkinPanel->Skin->ShowPrices(SkinPriceText);
    if (auto* skin = _skinPanel.Get())
        skin->Init(model->SkinPanel);
    if (auto* bonus = _loginBonus.Get())
        bonus->Init(model->LoginBonus);
    // 7. the ladder lays itself out beside the rest
    if (auto* home = _homePanel.Get())
        if (auto* ladder = home->_stageProgress.Get())
            ladder->UpdateLayout(token).Forget();
    // 8. footer (an empty footer stays hidden)
    const bool footerShown = model->FooterEnable && model->PanelMover->PanelCount > 0;
    if (auto* footer = _panelFooter.Get())
        footer->SetVisible(footerShown, footerShown);
    // 9. header slides in
    auto headerShown = std::make_shared<bool>(header == nullptr);
    // The flag is shared with the callback because the slide may end after this coroutine has
    // returned. Without a header it starts as true, so the wait below has nothing to wait for.
    if (header)
        header->SetVisible(true, true, [headerShown] { *headerShown = true; });
    // 10. bind, events, curtain
    co_await SceneInitAsync(model);
    // 11. stop when gone (after each wait)
    if (token.IsCancellationRequested() || !self.Get())
        co_return;
    // 12. a slide replaced by another one never calls back: the wait also ends after the slide's time.
    const double giveUp = Engine::Runtime::Current().GetTime().TimeSinceStart + HeaderWaitSeconds;
    // Captures copies only, so it can run while the scene is being destroyed. If SceneInitAsync
    // ends at 12.0 s, giveUp is 13.0: the wait ends at the first check that finds the flag set or
    // the time at 13.0 or later.
    auto shownOrLate = [headerShown, giveUp] {
        return *headerShown || Engine::Runtime::Current().GetTime().TimeSinceStart >= giveUp;
    };
    co_await Engine::Async::WaitUntil(shownOrLate);
    if (token.IsCancellationRequested() || !self.Get())
        co_return;
    co_await Engine::Async::NextFrame();
    if (token.IsCancellationRequested() || !self.Get())
        co_return;
    // 13. login bonus
    if (auto* bonus = _loginBonus.Get()) {
        auto wait = bonus->ShowLoginBonusPopup(model->NormalStageTotalCount);
        co_await wait;
    }
    if (token.IsCancellationRequested() || !self.Get())
        co_return;
    // 14. input on
    SetInput(true);
    // Set only here, so a start that was cut short leaves IsStarted false.
    _started = true;
}

void HomeSceneVM::Bind() {
    auto self = Engine::RefOf(this);
    GetModel()
        ->IsNoAds()
        .Subscribe([self](bool noAds) {
            auto* vm = self.Get();
            if (!vm)
                return;
            const auto& m = vm->GetModel();
            // Each of the two buttons needs both conditions: ads not yet removed and its own
            // parameter switched on.
            if (auto* btn = vm->_footerBannerBtn.Get())
                btn->GetGameObject().SetActive(!noAds && m->FooterBannerNoAdsBtnEnable);
            if (auto* home = vm->_homePanel.Get())
                home->SetNoAdsBtn(!noAds && m->HomePanel->NoAdsBtnEnable);
            // Ad removal also takes the banner away at once.
            if (noAds && m->FooterBannerEnable) {
                // With the banner switched off by parameter this part is skipped, as InitAsync has
                // already hidden the banner and its area.
                if (vm->HideBannerBottom)
                    vm->HideBannerBottom();
                if (auto* area = vm->_footerBannerArea.Get())
                    area->SetActive(false);
            }
        })
        .AddTo(this);
}

void HomeSceneVM::SetEvent() {
    SceneVM::SetEvent();
    auto self = Engine::RefOf(this);
    std::function<void(const Engine::Unit&)> shop = [self](const Engine::Unit&) {
        if (auto* vm = self.Get(); vm && vm->ShowShop)
            vm->ShowShop();
    };
    // Shared by the home panel's button and the footer banner's button. Ad removal is read at the
    // moment of the click, so a click that arrives after the purchase opens no offer.
    std::function<void(const Engine::Unit&)> noAds = [self](const Engine::Unit&) {
        auto* vm = self.Get();
        if (vm && vm->ShowShopNoAdsPopup && !vm->GetModel()->IsNoAds().Value())
            vm->ShowShopNoAdsPopup();
    };
    std::function<void(const Engine::Unit&)> settings = [self](const Engine::Unit&) {
        if (auto* vm = self.Get(); vm && vm->ShowSettingPopup)
            vm->ShowSettingPopup();
    };
    auto* ui = GlobalUI::I();
    auto* header = ui ? ui->Header() : nullptr;
    if (header) {
        // The header comes from GlobalUI and not from this scene, so its handlers must not keep a
        // plain pointer to the view-model.
        std::function<void(const Engine::Unit&)> heart = [self](const Engine::Unit&) {
            if (auto* vm = self.Get())
                vm->ShowHeartRecoveryPopup();
        };
        ObservableExtension::SubscribeAsBtn(header->OnClickHeart(), heart).AddTo(this);
        ObservableExtension::SubscribeAsBtn(header->OnCoinClick(), shop).AddTo(this);
    }
    // The scene's own settings button when it has one, else the header's (gated like its other buttons).
    if (auto* btn = _settingBtn.Get())
        ObservableExtension::SubscribeAsBtn(btn->OnClickAsObservable(), settings).AddTo(this);
    else if (header)
        ObservableExtension::SubscribeAsBtn(header->OnClickSetting(), settings).AddTo(this);
    if (auto* home = _homePanel.Get()) {
        home->OnClickShopBtn().Subscribe(shop).AddTo(this);
        home->OnClickNoAdsBtn().Subscribe(noAds).AddTo(this);
    }
    if (auto* btn = _footerBannerBtn.Get())
        btn->OnClickAsObservable().Subscribe(noAds).AddTo(this);
    if (auto* footer = _panelFooter.Get())
        footer->OnTabChange()
            .Subscribe([self](PanelType type) {
                if (auto* vm = self.Get())
                    vm->OnFooterTabChange(type);
            })
            .AddTo(this);
    // The play button sits inside the ladder, which sits inside the home panel; if one of them is
    // absent, no exit is wired.
    if (auto* home = _homePanel.Get())
        if (auto* ladder = home->_stageProgress.Get())
            if (auto* play = ladder->GetPlayBtn())
                play->OnClick()
                    .Subscribe([self](Engine::Unit) {
                        if (auto* vm = self.Get())
                            vm->ExitToInGame();
                    })
                    .AddTo(this);
}

// A tab picked while the mover cannot change is undone: with Home as the current panel, the footer
// is set back to Home and the mover stays as it is.
void HomeSceneVM::OnFooterTabChange(PanelType type) {
    auto& mover = *GetModel()->PanelMover;
    if (mover.CanChangeContent().Value())
        mover.Change(type);
    else if (auto* footer = _panelFooter.Get())
        footer->SetIsOn(mover.CurrentType().Value());
}

void HomeSceneVM::ExitToInGame() {
    // Plain clicks reach here: one exit only.
    if (_exiting || !GetModel())
        return;
    // Set before Exit, so a second click during the exit stops at the check above. Nothing in this
    // class resets it, so one instance leaves at most once.
    _exiting = true;
    Exit(GetModel()->GetInGameSceneContext());
}

// Opens the popup through the header's heart view and hands it a callback that leads to the shop.
// The callback checks the scene and the hook when it runs, since the popup may still be open when
// the scene is gone. Without a header or heart view nothing opens.
void HomeSceneVM::ShowHeartRecoveryPopup() {
    auto* ui = GlobalUI::I();
    auto* header = ui ? ui->Header() : nullptr;
    auto self = Engine::RefOf(this);
    if (auto* heart = header ? header->Heart() : nullptr)
        heart->ShowHeartRecoveryPopup(
            [self] {
                if (auto* vm = self.Get(); vm && vm->ShowShop)
                    vm->ShowShop();
            },
            true);
}

// Switches two gates together: the scene's blocking object, which is active while input is off and
// so gets the inverse value, and the input flag in the header's model. A header that has no model
// yet is left alone.
void HomeSceneVM::SetInput(bool enabled) {
    if (auto* block = _inputBlock.Get())
        block->SetActive(!enabled);
    auto* ui = GlobalUI::I();
    if (auto* header = ui ? ui->Header() : nullptr)
        if (auto& m = header->GetModel())
            m->SetCanInput(enabled);
}

} // namespace ProjectName::Home
