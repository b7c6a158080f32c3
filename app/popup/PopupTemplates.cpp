/*
 * Builds the common popup in code and registers the builder as a template. Its key joins the popup
 * folder with the class name, the same name PopupManager::Create falls back on for an empty path,
 * so the two must stay in step.
 */
#include "app/popup/PopupTemplates.h"

#include "app/popup/CommonPopup.h"
#include "app/popup/PopupClassName.h"
#include "app/popup/PopupFrame.h"
#include "app/settings/ResourcesData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

void BuildCommonPopup(Engine::GameObject& root) {
    // With offsets taken between centres, the 460-high panel spans -230 to 230: title 128 to 192,
    // description -75 to 115, buttons -202 to -118. The buttons cover x -235 to -15 and 15 to 235,
    // leaving a gap of 30.
    PopupFrame frame = BuildPopupFrame(root, {540.0f, 460.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<CommonPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    popup->_title = Engine::RefOf(AddPopupText(panel, "Title", 40.0f, {420.0f, 64.0f}, 160.0f));
    popup->_description = Engine::RefOf(AddPopupText(panel, "Description", 30.0f, {480.0f, 190.0f}, 20.0f));
    auto* yes = Engine::UiFactory::CreateButton("YesBtn", panel, "OK", {220.0f, 84.0f}, PopupStyle::Yes,
                                                Engine::Colors::White, {-125.0f, -160.0f});
    auto* no = Engine::UiFactory::CreateButton("NoBtn", panel, "Cancel", {220.0f, 84.0f}, PopupStyle::No,
                                               Engine::Colors::White, {125.0f, -160.0f});
    popup->_yesBtn = Engine::RefOf(yes);
    popup->_yesTxt = Engine::RefOf(LabelOf(yes));
    popup->_noBtn = Engine::RefOf(no);
    popup->_noTxt = Engine::RefOf(LabelOf(no));
}

} // namespace

void PopupTemplates::Register(Engine::Resources& resources) {
    resources.RegisterTemplate(
        Engine::Resources::Join(ResourcesData::PopupPath, PopupClassName<CommonPopup>()), BuildCommonPopup);
}
