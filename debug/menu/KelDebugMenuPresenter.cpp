/*
 * Puts the debug button on screen and opens the list of pages from it. Build creates the canvas
 * and fills the references, which Start reads when it adds the pages and subscribes the button. A
 * press runs Show, which makes a list with one row per live page, and pressing a row opens that
 * page's own list under the same root.
 */
#include "debug/menu/KelDebugMenuPresenter.h"

#include "app/button/ObservableExtension.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace DebugMenu {

void KelDebugMenuPresenter::Start() {
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    // CreateList parents the list to Root, while Build fills only _root.
    Root = _root;
    AddPages(GetGameObject(), _menus);
    if (auto* btn = _btn.Get())
        ObservableExtension::SubscribeAsBtn(*btn, [this] { Show(); }).AddTo(this);
    // Takes down the menu's list and the pages' lists together; children of the root without a
    // ListView stay.
    OnCloseMenu
        .Subscribe([this](Engine::Unit) {
            if (auto* root = _root.Get())
                for (auto* child : root->GetTransform().Children())
                    if (child->GetGameObject().GetComponent<ListView>())
                        Engine::GameObject::Destroy(&child->GetGameObject());
        })
        .AddTo(this);
}

void KelDebugMenuPresenter::Show() {
    CreateList();
    auto* view = list.Get();
    if (!view)
        return;
    for (auto& ref : _menus) {
        auto* page = ref.Get();
        if (!page)
            continue;
        // AddPages gives the pages no Root, so it must be set before a row can call the page's
        // Show.
        page->Root = _root;
        view->AddItem(page->Title, [ref] {
            if (auto* p = ref.Get())
                p->Show();
        });
    }
}

KelDebugMenuPresenter* KelDebugMenuPresenter::Build() {
    auto* canvas = Engine::UiFactory::CreateCanvas("KelDebugMenu", 1000);
    auto* root = Engine::UiFactory::CreateRect("Root", &canvas->GetTransform(), {0.0f, 0.0f});
    root->StretchToParent();
    auto* btn =
        Engine::UiFactory::CreateButton("DebugButton", &canvas->GetTransform(), "DEBUG", {96.0f, 40.0f},
                                        {0.1f, 0.1f, 0.1f, 0.6f}, Engine::Colors::White);
    auto* btnRect = btn->GetComponent<Engine::RectTransform>();
    btnRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    btnRect->SetAnchoredPosition({56.0f, 28.0f});
    auto* presenter = canvas->AddComponent<KelDebugMenuPresenter>();
    presenter->_root = Engine::RefOf(&root->GetGameObject());
    presenter->_btn = Engine::RefOf(btn);
    return presenter;
}

} // namespace DebugMenu
