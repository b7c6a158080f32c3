#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "outgame/gift_box/PresentBoxType.h"

namespace Engine {
class Animator;
class Image;
class RectTransform;
} // namespace Engine

namespace Kel::GiftBox {

// A present box with close, open, opened and jump animations.
class GiftBoxView : public Engine::Component {
public:
    enum class State { Close = 0, Open = 1, Jump = 2 };
    static const int CloseHash;
    static const int OpenedHash;
    static const int OpenHash;
    static const int JumpHash;

    std::string _atlas;
    Engine::WeakRef<Engine::Animator> _anim;
    Engine::WeakRef<Engine::Image> _openTop;
    Engine::WeakRef<Engine::Image> _openBtm;
    Engine::WeakRef<Engine::Image> _close;
    Engine::WeakRef<Engine::RectTransform> _itemRoot;

    Engine::RectTransform* ItemRoot() const { return _itemRoot.Get(); }

    // The sprites of `type`, then the animator jumps to the state's pose.
    void Init(PresentBoxType type, State state);
    void PlayOpenAnim(std::function<void()> onEnd = {});
    void PlayOpenedAnim(std::function<void()> onEnd = {});
    void PlayJumpAnim(std::function<void()> onEnd = {});

protected:
    void Awake() override;
};

} // namespace Kel::GiftBox
