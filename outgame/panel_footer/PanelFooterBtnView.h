/*
 * Declares a footer tab whose parts are weak references set from outside before Init. Init stores
 * the icon's off and on positions, and ChangeValue moves between them using the constants below.
 */
#pragma once

#include <glm/vec2.hpp>

#include "app/button/BaseTabBtn.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "outgame/home_panel/PanelType.h"

namespace Engine {
class ToggleGroup;
}

namespace ProjectName::Home {

// One footer tab: its icon grows and rises while on.
class PanelFooterBtnView : public BaseTabBtn {
public:
    static constexpr float ICON_ON_SCALE = 1.6f;
    static inline const glm::vec2 ICON_ON_POS_DIFF{0.0f, 20.0f};
    static constexpr float ICON_TWEEN_DUR = 0.2f;

    Engine::WeakRef<Engine::Image> _bg;
    // Both colours start as white, so the background doesn't change with the state until they are
    // set.
    Engine::Color _onColor{1, 1, 1, 1};
    Engine::Color _offColor{1, 1, 1, 1};
    Engine::WeakRef<Engine::Image> _icon;
    Engine::WeakRef<Engine::Image> _lockIcon;
    Engine::WeakRef<Engine::GameObject> _noti;

    using BaseTabBtn::Init;
    void Init(PanelType type, Engine::ToggleGroup* group, bool isOn);
    void ChangeValue(bool isOn) override;
    void SetInteractable(bool interactable) override;
    void SetNotiActive(bool active);
    PanelType Type() const { return _type; }

private:
    PanelType _type = PanelType::Home;
    glm::vec2 _iconOffPos{0.0f, 0.0f};
    glm::vec2 _iconOnPos{0.0f, 0.0f};
    // The running icon animation, kept so that the next change can stop it.
    Engine::Sequence _seq;
};

} // namespace ProjectName::Home
