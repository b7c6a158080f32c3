/*
 * Runs the tab sample in one direction: a selected tab tells the model, and the model's
 * announcement switches the panels. SetEvent makes the first link and Bind the second, so the tabs
 * don't touch the panels themselves.
 */
#pragma once

#include "app/button/BaseTabBtn.h"
#include "engine/rx/Subject.h"
#include "uikit/sample/SceneName.h"
#include "uikit/sample/SceneVM.h"

namespace UISample {

enum class PanelType { Tab_01 = 0, Tab_02 = 1, Tab_03 = 2 };

class TabSceneModel : public SceneModel {
public:
    PanelType CurrentPanelType = PanelType::Tab_01;
    std::string Name() const override { return SceneName::UISample_04_Tab; }
    Engine::Rx::Observable<PanelType> OnChangeShopGroup() const { return _onChangePanelType; }
    void ChangePanelType(PanelType type) {
        // Stored before the announcement, so a subscriber that reads CurrentPanelType already sees
        // the new value.
        CurrentPanelType = type;
        _onChangePanelType.OnNext(type);
    }

private:
    Engine::Rx::Subject<PanelType> _onChangePanelType;
};

// Three tabs, each showing its own panel.
class TabSceneVM : public SceneVM<TabSceneVM, TabSceneModel> {
public:
    Engine::WeakRef<BaseButton> _backBtn;
    Engine::WeakRef<BaseTabBtn> _tab01Btn, _tab02Btn, _tab03Btn;
    Engine::WeakRef<Engine::GameObject> _panel01, _panel02, _panel03;

    Engine::Task<void> InitAsync(std::shared_ptr<TabSceneModel> model) override {
        // The first tab starts on to match the model's initial Tab_01; the tabs are set up before
        // the base receives the model.
        if (auto* tab = _tab01Btn.Get())
            tab->Init(true, "Tab_01");
        if (auto* tab = _tab02Btn.Get())
            tab->Init(false, "Tab_02");
        if (auto* tab = _tab03Btn.Get())
            tab->Init(false, "Tab_03");
        return SceneVM::InitAsync(std::move(model));
    }
    void Bind() override {
        // The base subscription keeps the banner area following the model; without this call it
        // would be lost.
        SceneVM::Bind();
        _prop->OnChangeShopGroup().Subscribe([this](PanelType type) { ChangePanel(type); }).AddTo(this);
    }
    void SetEvent() override {
        ExitOnPress(_backBtn, SceneName::UISample_00_Top);
        SelectOn(_tab01Btn, PanelType::Tab_01);
        SelectOn(_tab02Btn, PanelType::Tab_02);
        SelectOn(_tab03Btn, PanelType::Tab_03);
    }
    void ChangePanel(PanelType type) {
        // Every panel is set on each change, so Tab_02 shows the second and hides the other two,
        // whatever showed before.
        if (auto* p = _panel01.Get())
            p->SetActive(type == PanelType::Tab_01);
        if (auto* p = _panel02.Get())
            p->SetActive(type == PanelType::Tab_02);
        if (auto* p = _panel03.Get())
            p->SetActive(type == PanelType::Tab_03);
    }

private:
    void SelectOn(const Engine::WeakRef<BaseTabBtn>& tab, PanelType type) {
        // The handler captures type by value because it outlives this call.
        if (auto* t = tab.Get())
            t->OnSelect()
                .Subscribe([this, type](const Engine::Unit&) { _prop->ChangePanelType(type); })
                .AddTo(this);
    }
};

} // namespace UISample
