/*
 * Declares the footer bar, which owns its tab buttons only through weak references and reports
 * taps as a stream of panel types. The template function and the references must be set before
 * Init, since Init builds nothing without a template.
 */
#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "outgame/home_panel/PanelType.h"

namespace Engine {
class Image;
class RectTransform;
class ToggleGroup;
} // namespace Engine

namespace ProjectName::Home {

class PanelFooterBtnView;

// The footer of panel tabs, one per slot; slides in from the bottom edge.
class PanelFooterView : public Engine::Component {
public:
    static constexpr float SlideSeconds = 0.3f;
    Engine::WeakRef<Engine::ToggleGroup> _toggleGroup;
    Engine::WeakRef<Engine::RectTransform> _btnRoot;
    // Makes one tab button under the given parent.
    std::function<PanelFooterBtnView*(Engine::Transform*)> _btnTemplate;
    Engine::WeakRef<Engine::Image> _inputBlock;
    Engine::WeakRef<Engine::RectTransform> _root;
    glm::vec2 _showPos{0.0f, 0.0f};
    // By default the bar rests 200 units below its shown position while hidden.
    glm::vec2 _hidePos{0.0f, -200.0f};

    void Init(bool enable, const std::vector<PanelType>& types, PanelType current);
    void SetVisible(bool visible, bool tween);
    // Only announces the wanted tab; it doesn't switch any button on or off, which is left to
    // SetIsOn.
    void ChangeTab(PanelType type) { _onTabChange.OnNext(type); }
    void SetIsOn(PanelType type);
    Engine::Rx::Observable<PanelType> OnTabChange() const { return _onTabChange.AsObservable(); }
    // Null when the type has no button or its button is gone.
    PanelFooterBtnView* Button(PanelType type) const;

private:
    std::map<PanelType, Engine::WeakRef<PanelFooterBtnView>> _btns;
    Engine::Rx::Subject<PanelType> _onTabChange;
    Engine::Tween _tween;
};

} // namespace ProjectName::Home
