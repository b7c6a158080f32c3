/*
 * Lays out the daily bonus popup in code and registers it as a template. Build makes the frame,
 * the title and seven day cells; Cell creates a day's parts and stores references to them in its
 * LoginBonusCell, and AddWideDayParts extends the last one. Everything is created in a neutral
 * state, since texts, visibility and colours per day are set later by the popup's Init. The order
 * in which cells are added matters, as the popup maps index to day.
 */
#include "outgame/login_bonus/LoginBonusPopupTemplate.h"

#include <string>

#include "app/popup/PopupClassName.h"
#include "app/popup/PopupFrame.h"
#include "app/settings/ResourcesData.h"
#include "app/settings/TemplatePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/item_view/ItemThumbView.h"
#include "outgame/item_view/ItemViewTemplates.h"
#include "outgame/login_bonus/LoginBonusPopup.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace {

using Kel::LoginBonus::LoginBonusCell;

const Engine::Color NormalBg{0.93f, 0.90f, 0.82f, 1.0f};
const Engine::Color CurrentBg{1.0f, 0.84f, 0.35f, 1.0f};
const Engine::Color ReceivedBg{0.78f, 0.86f, 0.78f, 1.0f};
const Engine::Color Shade{0.0f, 0.0f, 0.0f, 0.18f};

Engine::Text* Label(Engine::Transform* parent, const char* name, const std::string& text, float size,
                    const glm::vec2& box, const glm::vec2& pos, const Engine::Color& color) {
    return Engine::UiFactory::CreateLabel(name, parent, text, size, box, pos, color);
}

// The last day is a wide cell: a description on the left and the reward's thumbnail on the right, which
// moves to the middle once received.
void AddWideDayParts(LoginBonusCell& cell, const glm::vec2& size) {
    auto* t = &cell.GetGameObject().GetTransform();
    // In the 400 wide cell the reward sits at x = 100, while the 200 wide description is centred
    // at x = -100 and fills the left half.
    const glm::vec2 rewardAt{size.x / 4, -4.0f};
    // Needs the glow to exist already, which is why Cell calls this function last.
    cell._ray.Get()->GetRectTransform()->SetAnchoredPosition(rewardAt);
    cell._cellDescription = Engine::RefOf(&Label(t, "Description", "A big reward\nfor a full week!", 24.0f,
                                                 {size.x / 2, 80.0f}, {-size.x / 4, -4.0f}, PopupStyle::Ink)
                                               ->GetGameObject());
    // Works only if the thumbnail template is registered. Without it the cell keeps an empty
    // _thumb, and LoginBonusCell then skips showing the reward picture.
    auto* thumb = Engine::Runtime::Current().GetResources().Instantiate(
        ProjectName::Common::TemplatePath::RewardThumb, t);
    auto* view = thumb ? thumb->GetComponent<ItemThumbView>() : nullptr;
    if (!view)
        return;
    view->Root()->SetAnchoredPosition(rewardAt);
    // Shrinks the 120 x 150 thumbnail to 84 x 105. This is the root's scale, while the pop-in
    // animates the image inside it, so the two don't overwrite each other.
    thumb->GetTransform().SetLocalScale(glm::vec3(0.7f, 0.7f, 1.0f));
    if (auto* count = view->_countText.Get())
        count->SetColor(PopupStyle::Ink);
    cell._thumb = Engine::RefOf(view);
}

// Positions inside the cell derive from its size, so the same code serves the narrow and the wide
// cell.
LoginBonusCell* Cell(Engine::Transform* panel, int day, const glm::vec2& size, const glm::vec2& pos) {
    auto* bg = Engine::UiFactory::CreateImage("Day" + std::to_string(day), panel, size, NormalBg, pos);
    auto* t = &bg->GetTransform();
    auto* cell = bg->GetGameObject().AddComponent<LoginBonusCell>();
    cell->_bgImg = Engine::RefOf(bg);
    cell->_normalBg = NormalBg;
    cell->_currentBg = CurrentBg;
    cell->_receivedBg = ReceivedBg;
    auto* ray =
        SvgSpriteLibrary::CreateImage("Ray", t, "Sprites/LoginBonus/ray", {110.0f, 110.0f}, {0.0f, 4.0f});
    ray->RaycastTarget = false;
    cell->_ray = Engine::RefOf(ray);
    cell->_dayText = Engine::RefOf(Label(t, "DayText", "Day", 24.0f, {size.x - 10.0f, 32.0f},
                                         {0.0f, size.y / 2 - 22.0f}, PopupStyle::Ink));
    // The wide day shows its description and thumbnail instead; the cell's Init copes with an
    // unset reward text.
    if (day != LoginBonusCell::WideDay)
        cell->_rewardText = Engine::RefOf(
            Label(t, "Reward", "", 20.0f, {size.x - 10.0f, 56.0f}, {0.0f, 2.0f}, PopupStyle::Ink));
    auto* overlay = Engine::UiFactory::CreateImage("Overlay", t, size, Shade);
    overlay->RaycastTarget = false;
    cell->_overlay = Engine::RefOf(overlay);
    // Half the icon's 52 is taken off each side, which puts it flush in the bottom right corner:
    // in a 120 x 170 cell its centre is (34, -59).
    auto* check = SvgSpriteLibrary::CreateImage("Check", t, "Sprites/LoginBonus/check", {52.0f, 52.0f},
                                                {size.x / 2 - 26.0f, -size.y / 2 + 26.0f});
    check->RaycastTarget = false;
    cell->_checkIcon = Engine::RefOf(check);
    auto* btn = Engine::UiFactory::CreateButton("ReceiveBtn", t, "", {size.x - 16.0f, 40.0f}, PopupStyle::Yes,
                                                Engine::Colors::White, {0.0f, -size.y / 2 + 26.0f});
    Label(&btn->GetTransform(), "Label", "Get", 24.0f, {size.x - 20.0f, 36.0f}, {0.0f, 0.0f},
          Engine::Colors::White);
    cell->_receiveBtn = Engine::RefOf(btn);
    if (day == LoginBonusCell::WideDay)
        AddWideDayParts(*cell, size);
    return cell;
}

void Build(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {560.0f, 720.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<LoginBonusPopup>();
    // The base popup's animation and close button come from the shared frame and have to be handed
    // over here.
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    Label(panel, "Title", "Daily Bonus", 44.0f, {420.0f, 64.0f}, {0.0f, 300.0f}, PopupStyle::Ink);
    const glm::vec2 cellSize{120.0f, 170.0f};
    // Days 1-3, 4-6 in two rows of three, day 7 across the bottom.
    for (int i = 0; i < 6; ++i) {
        // Columns lie at x = -140, 0 and 140, and rows at y = 170 and -20. For i = 4 (day 5), 4 %
        // 3 = 1 and 4 / 3 = 1 give (0, -20). Cells of 120 x 170 are thus 20 apart both ways, and
        // the wide one at y = -210 continues the row spacing.
        const float x = -140.0f + 140.0f * static_cast<float>(i % 3);
        const float y = 170.0f - 190.0f * static_cast<float>(i / 3);
        // Index i must hold day i + 1, because LoginBonusPopup::Init picks rows by that rule.
        popup->_cells.push_back(Engine::RefOf(Cell(panel, i + 1, cellSize, {x, y})));
    }
    popup->_cells.push_back(
        Engine::RefOf(Cell(panel, LoginBonusCell::WideDay, {400.0f, 170.0f}, {0.0f, -210.0f})));
}

} // namespace

void LoginBonusPopupTemplate::Register(Engine::Runtime& runtime) {
    // Registers the thumbnail too, as the wide day instantiates it while the popup is being built.
    ItemViewTemplates::Register(runtime);
    // The key is derived from the popup's type, so a lookup has to join the same folder and class
    // name.
    runtime.GetResources().RegisterTemplate(
        Engine::Resources::Join(ResourcesData::PopupPath, PopupClassName<LoginBonusPopup>()), Build);
}
