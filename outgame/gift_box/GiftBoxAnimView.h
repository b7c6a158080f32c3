#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "outgame/gift_box/PresentBoxType.h"

namespace Engine {
class Animator;
class Button;
class Image;
class RectTransform;
} // namespace Engine

class ItemData;

namespace Kel::GiftBox {

// A present box holding a stage's special rewards; a tap opens it once. Animator states "Show", "Open"
// and "Hide".
class GiftBoxAnimView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Animator> _anim;
    Engine::WeakRef<Engine::RectTransform> _thumbRoot;
    // Template path of an ItemThumbView.
    std::string _thumbTemplate;
    Engine::WeakRef<Engine::Button> _openBtn;
    // Folder of the box sprites ("Sprites/GiftBox").
    std::string _atlas;
    Engine::WeakRef<Engine::Image> _openTop;
    Engine::WeakRef<Engine::Image> _openBtm;
    Engine::WeakRef<Engine::Image> _close;
    // Clip name under "SE"; empty for none.
    std::string _openSe;

    bool IsComplete() const { return _isComplete; }
    bool IsOpen() const { return _isOpen; }

    // Hidden; a tap on the open button opens the box.
    void Init();
    void SetActive(bool active);
    // Dresses the box of `type`, one thumbnail per reward, and shows it closed.
    void PlayShowAnim(const std::vector<ItemData>& rewards, PresentBoxType type);
    // Once: the open sound and "Open"; complete at its end. Later calls are ignored.
    void PlayOpenAnim();
    // "Hide", then hidden and complete.
    void PlayHideAnim();

private:
    bool _isComplete = false;
    bool _isOpen = false;
    bool _isInit = false;
};

} // namespace Kel::GiftBox
