/*
 * Builds and draws a textured rectangle, or the part of it that a fill amount leaves visible. The
 * setters store a value and mark the mesh dirty; OnPopulateMesh then produces either one quad,
 * shortened for straight fills, or a fan of triangles from AddRadial. Draw picks the texture only
 * at draw time, from the sprite and the stored path.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

void Image::SetSprite(SpritePtr sprite) {
    _sprite = std::move(sprite);
    // A null sprite also clears the path, so Draw shows a plain rectangle and not the placeholder.
    _spritePath = _sprite ? _sprite->Name() : std::string();
    SetVerticesDirty();
}

void Image::SetSpritePath(std::string_view path) {
    _spritePath = std::string(path);
    // The path is kept when the sprite is null; that pair is what SpriteMissing and Draw test for.
    _sprite = path.empty() ? nullptr : Runtime::Current().GetSystem<SpriteLibrary>().Load(path);
    SetVerticesDirty();
}

void Image::SetType(ImageType t) {
    _type = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    _method = m;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    _origin = origin;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // NaN counts as 0: clamp would let it through, and as it never equals _fill each call would
    // rebuild the mesh.
    float a = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
    if (a == _fill)
        return;
    _fill = a;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    _clockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    auto* rt = GetRectTransform();
    if (!rt || !_sprite)
        return;
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, static_cast<float>(_sprite->Width()));
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, static_cast<float>(_sprite->Height()));
}

void Image::OnPopulateMesh(UiMesh& mesh, const Rect& r) {
    const Color c = GetColor();
    // Texture coordinates are measured against the full rectangle, so a partial fill crops the
    // sprite and does not squeeze it: a horizontal fill of 0.25 from the left shows u from 0 to
    // 0.25.
    auto vertex = [&](float x, float y) {
        float u = r.Width > 0 ? (x - r.X) / r.Width : 0.0f;
        float v = r.Height > 0 ? (r.Y + r.Height - y) / r.Height : 0.0f;
        return UiVertex{{x, y}, {u, v}, c};
    };
    Rect q = r;
    if (_type == ImageType::Filled) {
        if (_fill <= 0.0f)
            return;
        if (_method == FillMethod::Horizontal) {
            q.Width = r.Width * _fill;
            // Origin 1 keeps the right edge fixed: width 100 at fill 0.25 gives a strip 25 wide
            // that starts 75 in.
            if (_origin == 1)
                q.X = r.X + r.Width - q.Width;
        } else if (_method == FillMethod::Vertical) {
            q.Height = r.Height * _fill;
            if (_origin == 1)
                q.Y = r.Y + r.Height - q.Height;
        } else if (_fill < 1.0f) {
            AddRadial(mesh, r);
            return;
        }
    }
    mesh.AddQuad(vertex(q.X, q.Y), vertex(q.X, q.Y + q.Height), vertex(q.X + q.Width, q.Y + q.Height),
                 vertex(q.X + q.Width, q.Y));
}

// Makes a triangle fan around the pivot. Angles are in radians, 0 pointing right and growing
// counter-clockwise with y up; the starts tables hold the edge where a clockwise fill begins.
void Image::AddRadial(UiMesh& mesh, const Rect& r) const {
    constexpr float pi = glm::pi<float>();
    const float x0 = r.X, x1 = r.X + r.Width, y0 = r.Y, y1 = r.Y + r.Height;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    glm::vec2 pivot{cx, cy};
    float start = 0.0f, sweep = 2.0f * pi;
    const int o = std::clamp(_origin, 0, 3);
    switch (_method) {
    case FillMethod::Radial90: {
        const glm::vec2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        const float starts[4] = {pi / 2, 0.0f, -pi / 2, pi};
        pivot = corners[o];
        start = starts[o];
        sweep = pi / 2;
        break;
    }
    case FillMethod::Radial180: {
        const glm::vec2 edges[4] = {{cx, y0}, {x0, cy}, {cx, y1}, {x1, cy}};
        const float starts[4] = {pi, pi / 2, 0.0f, -pi / 2};
        pivot = edges[o];
        start = starts[o];
        sweep = pi;
        break;
    }
    default: {
        const float starts[4] = {-pi / 2, pi, pi / 2, 0.0f};
        start = starts[o];
        break;
    }
    }
    // Clockwise turns toward smaller angles; a counter-clockwise pie of less than a full turn starts from
    // the other edge so it covers the same half or quarter.
    const float dir = _clockwise ? -1.0f : 1.0f;
    // For the bottom-left quarter, start goes from pi/2 to 0, and the fill then climbs back to
    // pi/2.
    if (!_clockwise && sweep < 2.0f * pi)
        start -= sweep;
    const float span = sweep * _fill;

    // Follows a ray from the pivot to the nearest side of the rectangle. Near-zero components
    // count as parallel to that side, since the float cosine of pi/2 is tiny but not exactly 0.
    auto boundary = [&](float angle) {
        glm::vec2 d{std::cos(angle), std::sin(angle)};
        float t = 1e30f;
        if (d.x > 1e-6f)
            t = std::min(t, (x1 - pivot.x) / d.x);
        if (d.x < -1e-6f)
            t = std::min(t, (x0 - pivot.x) / d.x);
        if (d.y > 1e-6f)
            t = std::min(t, (y1 - pivot.y) / d.y);
        if (d.y < -1e-6f)
            t = std::min(t, (y0 - pivot.y) / d.y);
        return pivot + d * std::max(t, 0.0f);
    };
    auto along = [&](const glm::vec2& p) { // turn from the start, in the fill's direction, 0..2pi
        float a = std::atan2(p.y - pivot.y, p.x - pivot.x);
        float t = dir < 0 ? start - a : a - start;
        t = std::fmod(t, 2.0f * pi);
        return t < 0 ? t + 2.0f * pi : t;
    };
    // Room for the start point, up to four corners and the end point.
    std::pair<float, glm::vec2> points[6];
    int count = 0;
    points[count++] = {0.0f, boundary(start)};
    for (glm::vec2 corner : {glm::vec2(x0, y0), glm::vec2(x0, y1), glm::vec2(x1, y1), glm::vec2(x1, y0)}) {
        // Radial90 has its pivot on a corner, which has no direction from itself.
        if (glm::length(corner - pivot) < 1e-4f)
            continue;
        float t = along(corner);
        // Corners at either end of the span would only add empty triangles beside the boundary
        // points.
        if (t > 1e-4f && t < span - 1e-4f)
            points[count++] = {t, corner};
    }
    // The fan needs its corners in turning order. A clockwise Radial360 from the bottom at fill
    // 0.5 on a square gets bottom centre, bottom-left at pi/4, top-left at 3pi/4 and top centre:
    // three triangles over the left half.
    std::sort(points + 1, points + count, [](auto& a, auto& b) { return a.first < b.first; });
    points[count++] = {span, boundary(start + dir * span)};

    const Color c = GetColor();
    auto vertex = [&](const glm::vec2& p) {
        float u = r.Width > 0 ? (p.x - r.X) / r.Width : 0.0f;
        float v = r.Height > 0 ? (r.Y + r.Height - p.y) / r.Height : 0.0f;
        return UiVertex{p, {u, v}, c};
    };
    for (int i = 0; i + 1 < count; ++i)
        mesh.Vertices.insert(mesh.Vertices.end(),
                             {vertex(pivot), vertex(points[i].second), vertex(points[i + 1].second)});
}

void Image::Draw(UiDrawContext& context, const Color& multiply) {
    SDL_Texture* tex = nullptr;
    if (_sprite)
        tex = context.SpriteTexture(_sprite);
    else if (!_spritePath.empty())
        tex = context.PlaceholderTexture();
    const auto& mesh = GetMesh();
    context.DrawMesh(tex, mesh.Vertices, 0, mesh.Vertices.size(), GetTransform().LocalToWorldMatrix(),
                     multiply);
}

} // namespace Engine
