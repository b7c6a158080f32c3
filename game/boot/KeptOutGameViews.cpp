/*
 * Connects the out-game views to the UI root that is kept across scenes. Attach builds the header
 * and the item effects under that root, places them among its children and stores references to
 * both in the root. RegisterTemplates is independent of it and needs only the runtime.
 */
#include "game/boot/KeptOutGameViews.h"

#include "app/popup/PopupManager.h"
#include "app/ui/GlobalUI.h"
#include "engine/core/GameObject.h"
#include "outgame/gift_box/GiftBoxTemplates.h"
#include "outgame/header/HeaderBuilder.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/heart_ui/HeartRecoveryPopupTemplate.h"
#include "outgame/item_effect/ItemAddEffectBuilder.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/item_view/ItemViewTemplates.h"
#include "outgame/roulette/RouletteTemplates.h"
#include "outgame/win_streak_badge/WinStreakBadgeTemplate.h"

void KeptOutGameViews::Attach(GlobalUI& ui) {
    auto* layer = &ui.GetTransform();
    // Above the popups' dimming (coins fly from the clear popup into the bar), below the busy overlay, the
    // curtain and the error panel.
    int afterPopups = 1;
    if (auto* popups = ui.Popup())
        afterPopups = popups->GetTransform().SiblingIndex() + 1;
    auto* header = HeaderBuilder::Build(layer);
    // With the popups at index 3, the header goes to 4 and the effects to 5. The header is placed
    // first, so the effects end up directly after it.
    header->GetTransform().SetSiblingIndex(afterPopups);
    auto* effects = ProjectName::Common::ItemAddEffectBuilder::Build(layer);
    effects->GetTransform().SetSiblingIndex(afterPopups + 1);
    ui._header = Engine::RefOf(header);
    ui._itemAddEffect = Engine::RefOf(effects);
}

void KeptOutGameViews::RegisterTemplates(Engine::Runtime& runtime) {
    ProjectName::Common::ItemAddEffectBuilder::RegisterTemplates(runtime);
    HeartRecoveryPopupTemplate::Register(runtime);
    ItemViewTemplates::Register(runtime);
    Kel::GiftBox::GiftBoxTemplates::Register(runtime);
    Kel::Roulette::RouletteTemplates::Register(runtime);
    Kel::WinStreak::WinStreakBadgeTemplate::Register(runtime);
}
