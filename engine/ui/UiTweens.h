#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class Material;
} // namespace Engine

// Tween shortcuts for UI and materials. Each UI tween watches the component it drives and dies with it.
namespace Engine::Tweens {

// A graphic's alpha (an image's or a text's), or its whole colour.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween ColorTo(Graphic& graphic, const Color& end, float duration);
// An image's fill amount.
Tween FillAmount(Image& image, float end, float duration);
// A canvas group's alpha.
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
// A colour property of a material; the tween keeps the material alive.
Tween MaterialColor(std::shared_ptr<Material> material, std::string property, const Color& end,
                    float duration);

} // namespace Engine::Tweens
