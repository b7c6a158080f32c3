#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

class ItemData;

// One reward line as a thumbnail and its count text (login bonus, shop packs, gift box, mission rewards).
class ItemThumbView : public Engine::Component {
public:
    Engine::WeakRef<Engine::RectTransform> _rt;
    Engine::WeakRef<Engine::Image> _img;
    Engine::WeakRef<Engine::Text> _countText;

    Engine::RectTransform* Root() const { return _rt.Get(); }

    // Nothing for a line of no type; else the line's thumbnail and count text.
    void Init(const ItemData* data);
    void Init(const std::string& path, const std::string& countText);
    // Pops the thumbnail in: from scale 0 to 1 in 0.3 s, out-back.
    void ScaleThumb();
};
