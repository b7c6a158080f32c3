#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// A sprite (or a plain rectangle when it has none) tinted by its colour. Filled images show a part of
// the sprite: FillAmount of it, cut horizontally, vertically or as a pie (Radial90 from a corner,
// Radial180 from an edge, Radial360 from the centre) starting at FillOrigin. A sprite path that names no
// picture draws a checker placeholder in the image's colour; the library logs the miss once.
class Image : public Graphic {
public:
    enum class ImageType { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // FillOrigin values: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360 Bottom 0, Left 1, Top 2, Right 3.

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    // Loads through the SpriteLibrary ("Sprites/Shop/coin_01").
    void SetSpritePath(std::string_view path);
    const std::string& SpritePath() const { return _spritePath; }
    bool SpriteMissing() const { return !_sprite && !_spritePath.empty(); }

    ImageType Type() const { return _type; }
    void SetType(ImageType t);
    FillMethod GetFillMethod() const { return _method; }
    void SetFillMethod(FillMethod m);
    int FillOrigin() const { return _origin; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return _fill; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool clockwise);

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(UiDrawContext& context, const Color& multiply) override;

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    void AddRadial(UiMesh& mesh, const Rect& r) const;

    SpritePtr _sprite;
    std::string _spritePath;
    ImageType _type = ImageType::Simple;
    FillMethod _method = FillMethod::Radial360;
    int _origin = 0;
    float _fill = 1.0f;
    bool _clockwise = true;
};

} // namespace Engine
