#pragma once

#include <string>

#include "app/popup/BasePopup.h"

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace ProjectName::InGame {

// The obstacle tutorial (and, as PlayerGimmickTutorialPopup, the booster tutorial): a picture, a title and
// a description. A thumbnail path that leaves the assets folder shows no picture.
class GimmickTutorialPopup : public BasePopup {
public:
    Engine::WeakRef<Engine::Text> _titleText;
    Engine::WeakRef<Engine::Text> _descriptionText;
    Engine::WeakRef<Engine::Image> _thumbnailImage;
    Engine::WeakRef<Engine::GameObject> _inputBlock;

    using BasePopup::Init;
    void Init(const std::string& thumbnailPath, const std::string& title, const std::string& description);
};

class PlayerGimmickTutorialPopup : public GimmickTutorialPopup {};

} // namespace ProjectName::InGame
