/*
 * Builds each tween from a small accessor struct, whose Get reads the animated value from the live
 * object and whose Set writes it back. Make puts the accessor, the end value and the duration into
 * a shared ValueTween core, ties it to an owner when there is one, and returns the Tween that
 * Adopt gives for it. The UI accessors hold raw pointers and depend on that tie, while the
 * material accessor shares ownership and needs no owner.
 */
#include "engine/ui/UiTweens.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {

namespace {

struct GraphicAlpha {
    Graphic* Target;
    float Get() const { return Target->GetColor().a; }
    // The colour is read again on every call and only its alpha replaced, so red, green and blue
    // set elsewhere during a fade are kept.
    void Set(float a) const {
        Color c = Target->GetColor();
        c.a = a;
        Target->SetColor(c);
    }
};
struct GraphicColor {
    Graphic* Target;
    glm::vec4 Get() const { return Target->GetColor(); }
    void Set(const glm::vec4& c) const { Target->SetColor(c); }
};
struct ImageFill {
    Image* Target;
    float Get() const { return Target->FillAmount(); }
    void Set(float v) const { Target->SetFillAmount(v); }
};
struct GroupAlpha {
    CanvasGroup* Target;
    float Get() const { return Target->Alpha; }
    void Set(float a) const { Target->Alpha = a; }
};
struct MaterialProperty {
    std::shared_ptr<Material> Target;
    std::string Name;
    glm::vec4 Get() const { return Target->GetColor(Name); }
    void Set(const glm::vec4& c) const { Target->SetColor(Name, c); }
};

// A value tween that dies with `owner`.
template <typename T, typename Access> Tween Make(const Object* owner, Access access, T end, float duration) {
    auto core = std::make_shared<Detail::ValueTween<T, Access>>(std::move(access), end, duration);
    if (owner)
        core->SetTarget(owner);
    return Adopt(std::move(core));
}

} // namespace

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return Make<float>(&graphic, GraphicAlpha{&graphic}, endAlpha, duration);
}

Tween ColorTo(Graphic& graphic, const Color& end, float duration) {
    return Make<glm::vec4>(&graphic, GraphicColor{&graphic}, end, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
    return Make<float>(&image, ImageFill{&image}, end, duration);
}

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Make<float>(&group, GroupAlpha{&group}, endAlpha, duration);
}

Tween MaterialColor(std::shared_ptr<Material> material, std::string property, const Color& end,
                    float duration) {
    // Without this check the accessor would dereference a null material in Get and Set.
    if (!material)
        return Tween();
    return Make<glm::vec4>(nullptr, MaterialProperty{std::move(material), std::move(property)}, end,
                           duration);
}

} // namespace Engine::Tweens
