/*
 * Builds the global UI as a tree of objects in code: one canvas root with four full-stretch layers
 * under it. Each layer's helper makes its visuals, puts the controlling component on the layer's
 * holder and points that component's fields at the visuals. Build calls the helpers in turn and
 * stores the components they return in GlobalUI. The references are weak, so the object tree keeps
 * everything alive, not the fields.
 */
#include "app/ui/GlobalUIBuilder.h"

#include "app/popup/PopupFrame.h"
#include "app/popup/PopupManager.h"
#include "app/popup/PopupTemplates.h"
#include "app/screen/WideScreenResize.h"
#include "app/settings/GlobalParameter.h"
#include "app/ui/ErrorPanel.h"
#include "app/ui/GlobalUI.h"
#include "app/ui/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

// Above every scene's canvases, below the device's own full-screen ad and store sheets.
constexpr int GlobalUISortingOrder = 1000;

// The zero size is only a starting value: StretchToParent makes the rect follow its parent. The
// object is returned instead of the rect because callers go on to add components to it.
Engine::GameObject* FullScreen(const char* name, Engine::Transform* parent) {
    auto* rect = Engine::UiFactory::CreateRect(name, parent, {0.0f, 0.0f});
    rect->StretchToParent();
    return &rect->GetGameObject();
}

// The manager sits on the host and not on the blocker, so switching the blocker off leaves the
// manager's own object active. The blocker is created before Root and is its sibling, so toggling
// it does not touch what hangs under Root.
PopupManager* BuildPopupHost(Engine::Transform* parent) {
    auto* host = FullScreen("Popup", parent);
    auto* blocker = Engine::UiFactory::CreateBlocker("InputBlock", &host->GetTransform());
    blocker->GetGameObject().SetActive(false);
    auto* root = FullScreen("Root", &host->GetTransform());
    auto* manager = host->AddComponent<PopupManager>();
    manager->_inputBlockPanel = Engine::RefOf(&blocker->GetGameObject());
    manager->_root = Engine::RefOf(root);
    return manager;
}

// The component goes on the holder, which stays active, while only the overlay below it is
// switched. The text is a child of the overlay, so one SetActive call shows or hides both.
Shared::UI::Loading* BuildLoading(Engine::Transform* parent) {
    auto* holder = FullScreen("Loading", parent);
    auto* overlay = Engine::UiFactory::CreateBlocker("Overlay", &holder->GetTransform());
    overlay->SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    auto* text = Engine::UiFactory::CreateText("Text", &overlay->GetTransform(), "Loading...", 36.0f,
                                               {400.0f, 60.0f}, Engine::Colors::White);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    overlay->GetGameObject().SetActive(false);
    auto* loading = holder->AddComponent<Shared::UI::Loading>();
    loading->_loading = Engine::RefOf(&overlay->GetGameObject());
    return loading;
}

Shared::UI::Interlude* BuildInterlude(Engine::Transform* parent) {
    auto* holder = FullScreen("Interlude", parent);
    auto* curtain = Engine::UiFactory::CreateBlocker("Curtain", &holder->GetTransform());
    curtain->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto* interlude = holder->AddComponent<Shared::UI::Interlude>();
    interlude->_img = Engine::RefOf(curtain);
    // Must come after _img is set, since Interlude::Apply returns early without an image. It sets
    // alpha 0 and also deactivates the curtain object, which the clear colour alone would not do.
    interlude->ForceTween(false);
    return interlude;
}

// Differs from the loading and curtain layers in that the whole holder is switched off, component
// included. Showing the panel therefore means activating the holder, not just a child of it.
Shared::UI::ErrorPanel* BuildErrorPanel(Engine::Transform* parent) {
    auto* holder = FullScreen("ErrorPanel", parent);
    auto* backdrop = Engine::UiFactory::CreateBlocker("Backdrop", &holder->GetTransform());
    backdrop->SetColor(PopupStyle::Backdrop);
    auto* panel =
        Engine::UiFactory::CreateImage("Panel", &holder->GetTransform(), {540.0f, 420.0f}, PopupStyle::Panel);
    // Title, description and button hang under the panel image, so they follow it if it is moved;
    // the backdrop is the panel's sibling and stays put.
    auto* panelTransform = &panel->GetTransform();
    auto* error = holder->AddComponent<Shared::UI::ErrorPanel>();
    error->_title = Engine::RefOf(AddPopupText(panelTransform, "Title", 40.0f, {480.0f, 64.0f}, 140.0f));
    error->_desc = Engine::RefOf(AddPopupText(panelTransform, "Desc", 30.0f, {480.0f, 170.0f}, 10.0f));
    error->_btn = Engine::RefOf(Engine::UiFactory::CreateButton("Button", panelTransform, "OK",
                                                                {240.0f, 84.0f}, PopupStyle::Yes,
                                                                Engine::Colors::White, {0.0f, -140.0f}));
    holder->SetActive(false);
    return error;
}

} // namespace

GlobalUI* GlobalUIBuilder::Build(Engine::Transform* parent) {
    auto* root = Engine::UiFactory::CreateCanvas("GlobalUI", GlobalUISortingOrder,
                                                 GlobalParameter::ScreenSize, 0.0f, parent);
    root->AddComponent<WideScreenResize>();
    auto* ui = root->AddComponent<GlobalUI>();
    auto* layer = &root->GetTransform();
    ui->_popup = Engine::RefOf(BuildPopupHost(layer));
    ui->_loading = Engine::RefOf(BuildLoading(layer));
    ui->_interlude = Engine::RefOf(BuildInterlude(layer));
    ui->_error = Engine::RefOf(BuildErrorPanel(layer));
    return ui;
}

// Build does not call this, so the caller has to run it as a separate step.
void GlobalUIBuilder::RegisterTemplates(Engine::Runtime& runtime) {
    PopupTemplates::Register(runtime.GetResources());
}
