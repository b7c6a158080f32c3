/*
 * Turns a marked-up string into glyph quads and draws them from the font's pages. Setters only
 * mark the text dirty; Layout runs when GetTextInfo or a rebuild finds its saved inputs out of
 * date, and fills _info. OnPopulateMesh copies _info into the mesh page by page and notes the
 * vertices of each page in _ranges, from which Draw picks the textures. Glyphs are measured in
 * pixels but stored in canvas units, with y pointing up.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {
// Both helpers rely on the order of TextAnchor, three columns in each of three rows. LowerCenter
// is 7: 7 / 3 = 2 gives row 1.0, and 7 % 3 = 1 gives column 0.5.
constexpr float RowOf(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
} // 0 top
constexpr float ColumnOf(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
} // namespace

void Text::Changed() {
    _layoutDirty = true;
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    Update(_text, std::move(text));
}
void Text::SetFontSize(float size) {
    Update(_fontSize, std::max(size, 1.0f));
}
void Text::SetAlignment(TextAnchor a) {
    Update(_alignment, a);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    Update(_horizontal, m);
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    Update(_vertical, m);
}
void Text::SetLineSpacing(float s) {
    Update(_lineSpacing, s);
}
void Text::SetRichText(bool rich) {
    Update(_rich, rich);
}
void Text::SetFontPath(std::string path) {
    // Layout replaces a face only when it is missing or its pixel size differs, so without this
    // reset a new path at the same size would keep the old font.
    if (path != _fontPath)
        _face.reset();
    Update(_fontPath, std::move(path));
}

float Text::PixelScale() const {
    auto* canvas = GetCanvas();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->ScaleFactor() : 1.0f;
}

bool Text::LayoutStale() const {
    auto* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    // Rectangle, scale and colour can change without passing through Changed, so they are compared
    // with what the last Layout saved. Colour counts because Layout writes it into the untinted
    // characters.
    return _layoutDirty || !(r == _layoutRect) || PixelScale() != _layoutScale || GetColor() != _layoutColor;
}

bool Text::NeedsRebuild() const {
    return LayoutStale();
}

void Text::OnBeforeRebuild() {
    if (LayoutStale())
        Layout();
    if (_changePending) {
        _changePending = false;
        OnTextChanged.Invoke();
    }
}

void Text::ReportChange() {
    auto* ui = Runtime::Current().FindSystem<UiSystem>();
    if (ui && ui->LayingOut())
        _changePending = true;
    else
        OnTextChanged.Invoke();
}

const TextInfo& Text::GetTextInfo() {
    if (LayoutStale())
        Layout();
    return _info;
}

void Text::ForceMeshUpdate() {
    Layout();
    SetVerticesDirty();
}

TextInfo& Text::EditTextInfo() {
    // Refreshed first, since edits to a stale layout would be thrown away by the next Layout.
    GetTextInfo();
    return _info;
}

void Text::UpdateVertexData() {
    SetVerticesDirty();
}

void Text::SetCharacterColor(int index, const Color& color) {
    auto& info = EditTextInfo();
    if (index < 0 || index >= static_cast<int>(info.Characters.size()))
        return;
    info.Characters[static_cast<size_t>(index)].Colors.fill(color);
    UpdateVertexData();
}

float Text::PreferredWidth() {
    GetTextInfo();
    return _preferredWidth;
}

float Text::PreferredHeight() {
    const TextInfo& info = GetTextInfo();
    if (!_face)
        return 0.0f;
    const float scale = _layoutScale;
    // Line spacing applies between lines, not below the last. With a line skip of 30, ascent 24,
    // descent -6, scale 1 and spacing 1, three lines give 30 * 2 + 30 = 90.
    float lineHeight = static_cast<float>(_face->LineSkip()) / scale * _lineSpacing;
    float glyphHeight = static_cast<float>(_face->Ascent() - _face->Descent()) / scale;
    return info.Lines.empty() ? 0.0f : lineHeight * static_cast<float>(info.Lines.size() - 1) + glyphHeight;
}

void Text::Layout() {
    auto* rt = GetRectTransform();
    const Rect r = rt ? rt->GetRect() : Rect{};
    const float scale = PixelScale();
    // The inputs are saved before any early return. Without a font the layout then still counts as
    // current, and a listener that calls GetTextInfo from ReportChange does not start another
    // Layout.
    _layoutDirty = false;
    _layoutRect = r;
    _layoutScale = scale;
    _layoutColor = GetColor();
    _info = TextInfo{};
    _preferredWidth = 0.0f;

    // 24 units at scale 1.5 need a 36-pixel face; inv later brings an 18-pixel advance back to 12
    // units.
    const int pixelSize = static_cast<int>(std::lround(_fontSize * scale));
    if (!_face || _face->PixelSize() != pixelSize)
        _face = Runtime::Current().GetSystem<FontLibrary>().Get(_fontPath, pixelSize);
    if (!_face) {
        ReportChange();
        return;
    }
    FontFace& face = *_face;
    const float inv = 1.0f / scale;
    const auto chars = ParseTextMarkup(_text, _rich);
    const size_t n = chars.size();

    // Advances with kerning against the previous character of the same line.
    std::vector<float> advance(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = chars[i].Codepoint;
        if (cp == '\n')
            continue;
        char32_t prev = (i > 0 && chars[i - 1].Codepoint != '\n') ? chars[i - 1].Codepoint : 0;
        advance[i] = static_cast<float>(face.Glyph(cp).Advance + face.Kerning(prev, cp)) * inv;
    }

    // Lines: hard breaks always; with wrapping, soft breaks after the last space that fits (or before the
    // character that does not fit, in a word longer than the line).
    const bool wrap = _horizontal == HorizontalWrapMode::Wrap && r.Width > 0.0f;
    std::vector<std::pair<size_t, size_t>> lines; // [first, end)
    size_t start = 0;
    float width = 0.0f, unwrapped = 0.0f;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = chars[i].Codepoint;
        if (cp == '\n') {
            // The newline stays in the line it ends, with no width. A text ending in one gets an
            // empty last line: "ab" and a newline give [0, 3) and [3, 3).
            lines.emplace_back(start, i + 1);
            _preferredWidth = std::max(_preferredWidth, unwrapped);
            start = i + 1;
            width = unwrapped = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Reset only at hard breaks, so it measures the text as if it never wrapped.
        unwrapped += advance[i];
        // A space never forces a break and may hang past the edge; i > start keeps at least one
        // character on a line. Take "abc defg" at 10 each in width 50: at e, 50 + 10 is too wide,
        // so the line closes after the space as [0, 4) and the new one starts with d already
        // counted, width 10.
        if (wrap && cp != ' ' && width + advance[i] > r.Width + 0.01f && i > start) {
            size_t breakAt = (lastSpace != SIZE_MAX && lastSpace >= start) ? lastSpace + 1 : i;
            lines.emplace_back(start, breakAt);
            start = breakAt;
            width = 0.0f;
            for (size_t k = start; k < i; ++k)
                width += advance[k];
            lastSpace = SIZE_MAX;
        }
        if (cp == ' ')
            lastSpace = i;
        width += advance[i];
    }
    lines.emplace_back(start, n);
    _preferredWidth = std::max(_preferredWidth, unwrapped);

    const float ascent = static_cast<float>(face.Ascent()) * inv;
    const float descent = static_cast<float>(face.Descent()) * inv;
    const float lineHeight = static_cast<float>(face.LineSkip()) * inv * _lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + (ascent - descent);
    const float row = RowOf(_alignment), column = ColumnOf(_alignment);
    // With height 100 and a block of 40, the top lies 100, 70 or 40 above r.Y for the upper,
    // middle and lower rows.
    const float top = r.Y + r.Height - (r.Height - blockHeight) * row;

    _info.Characters.resize(n);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (size_t li = 0; li < lines.size(); ++li) {
        auto [first, end] = lines[li];
        const float baseline = top - ascent - lineHeight * static_cast<float>(li);
        // Descent is negative, so baseline + descent is the line's lower edge. The first line is
        // kept however low the rectangle is. Characters of a dropped line keep their entries
        // without a quad, so indices still match the parsed text.
        const bool dropped =
            _vertical == VerticalWrapMode::Truncate && li > 0 && baseline + descent < r.Y - 0.5f;
        float lineWidth = 0.0f, trailing = 0.0f;
        for (size_t k = first; k < end; ++k) {
            char32_t cp = chars[k].Codepoint;
            if (cp == '\n')
                continue;
            lineWidth += advance[k];
            // Spaces at the end do not count for alignment. Two letters of 10 and two spaces of 5
            // measure 30 less 10, so right-aligned in 100 the pen starts at 80.
            trailing = cp == ' ' ? trailing + advance[k] : 0.0f;
        }
        lineWidth -= trailing;
        float pen = r.X + (r.Width - lineWidth) * column;
        if (!dropped)
            _info.Lines.push_back({static_cast<int>(first), static_cast<int>(end) - 1, lineWidth, baseline});
        for (size_t k = first; k < end; ++k) {
            TextCharacter& ch = _info.Characters[k];
            ch.Codepoint = chars[k].Codepoint;
            ch.Line = static_cast<int>(li);
            ch.Baseline = baseline;
            ch.Advance = advance[k];
            const Color c = chars[k].Tint.value_or(GetColor());
            ch.Colors.fill(c);
            const GlyphInfo& g = ch.Codepoint == '\n' ? GlyphInfo{} : face.Glyph(ch.Codepoint);
            if (!dropped && g.Visible) {
                ch.IsVisible = true;
                ch.Page = g.Page;
                // OriginX pixels of the glyph's cell lie left of the pen. The cell hangs from the
                // ascent, so the cells of a line share one top edge.
                float x0 = pen - static_cast<float>(g.OriginX) * inv;
                float x1 = x0 + static_cast<float>(g.Rect.w) * inv;
                float y1 = baseline + ascent;
                float y0 = y1 - static_cast<float>(g.Rect.h) * inv;
                ch.Vertices = {glm::vec2(x0, y0), glm::vec2(x0, y1), glm::vec2(x1, y1), glm::vec2(x1, y0)};
                const auto& page = *face.Pages()[static_cast<size_t>(g.Page)];
                float pw = static_cast<float>(page.Surface->w), ph = static_cast<float>(page.Surface->h);
                float u0 = static_cast<float>(g.Rect.x) / pw,
                      u1 = static_cast<float>(g.Rect.x + g.Rect.w) / pw;
                float v0 = static_cast<float>(g.Rect.y) / ph,
                      v1 = static_cast<float>(g.Rect.y + g.Rect.h) / ph;
                ch.Uvs = {glm::vec2(u0, v1), glm::vec2(u0, v0), glm::vec2(u1, v0), glm::vec2(u1, v1)};
                // Seeded from the first visible quad; starting from zero would stretch the bounds
                // to the origin.
                if (!any) {
                    minX = x0, maxX = x1, minY = y0, maxY = y1;
                    any = true;
                }
                minX = std::min(minX, x0), maxX = std::max(maxX, x1);
                minY = std::min(minY, y0), maxY = std::max(maxY, y1);
                ++_info.VisibleCount;
            }
            pen += advance[k];
        }
    }
    _info.Bounds = Rect{minX, minY, maxX - minX, maxY - minY};
    ReportChange();
}

void Text::OnPopulateMesh(UiMesh& mesh, const Rect& /*rect*/) {
    if (LayoutStale())
        Layout();
    _ranges.clear();
    if (!_face)
        return;
    const int pages = static_cast<int>(_face->Pages().size());
    // One pass per page keeps a page's quads together in the mesh, so a page needs only one range
    // and one draw call.
    for (int p = 0; p < pages; ++p) {
        size_t first = mesh.Vertices.size();
        for (const auto& ch : _info.Characters) {
            if (!ch.IsVisible || ch.Page != p)
                continue;
            // The drawn quad takes in the transparent pixel right of and below the glyph on its page: the
            // renderer leaves out a quad's last row and column, which would drop a glyph's bottom row (an
            // underscore at a small size). Along the quad's own sides, so bent or turned glyphs keep it too.
            const auto& surface = *_face->Pages()[static_cast<size_t>(p)]->Surface;
            // Measured from the texture coordinates, because edits may have resized the quad. With
            // 24 texels across 12 units, the quad grows by half a unit and one texel.
            const float texelsW = (ch.Uvs[3].x - ch.Uvs[0].x) * static_cast<float>(surface.w);
            const float texelsH = (ch.Uvs[0].y - ch.Uvs[1].y) * static_cast<float>(surface.h);
            std::array<glm::vec2, 4> v = ch.Vertices;
            std::array<glm::vec2, 4> uv = ch.Uvs;
            // Edited coordinates may be empty or flipped; such a quad goes on unchanged, which
            // also avoids dividing by zero.
            if (texelsW >= 1.0f && texelsH >= 1.0f) {
                const glm::vec2 right = (v[3] - v[0]) / texelsW, down = (v[0] - v[1]) / texelsH;
                const float du = 1.0f / static_cast<float>(surface.w),
                            dv = 1.0f / static_cast<float>(surface.h);
                v[0] += down, v[3] += down + right, v[2] += right;
                uv[0].y += dv, uv[3] += glm::vec2(du, dv), uv[2].x += du;
            }
            auto vert = [&](int k) { return UiVertex{v[k], uv[k], ch.Colors[k]}; };
            mesh.AddQuad(vert(0), vert(1), vert(2), vert(3));
        }
        if (mesh.Vertices.size() > first)
            _ranges.push_back({p, first, mesh.Vertices.size() - first});
    }
}

void Text::Draw(UiDrawContext& context, const Color& multiply) {
    if (!_face)
        return;
    const auto& mesh = GetMesh();
    glm::mat4 m = GetTransform().LocalToWorldMatrix();
    // The glyphs are rasterised at the text's pixel size, so they go on whole screen pixels: between pixel
    // centres a one-pixel stroke (an underscore at a small size) can vanish.
    if (!mesh.Vertices.empty()) {
        // One corner decides the shift for the whole mesh, so distances between glyphs stay. At wx
        // = 10.3 everything moves by -0.3.
        const glm::vec2 p = mesh.Vertices.front().Position;
        const float wx = m[0][0] * p.x + m[1][0] * p.y + m[3][0],
                    wy = m[0][1] * p.x + m[1][1] * p.y + m[3][1];
        m[3][0] += std::round(wx) - wx;
        m[3][1] += std::round(wy) - wy;
    }
    size_t covered = 0;
    for (const auto& range : _ranges)
        covered += range.Count;
    if (covered != mesh.Vertices.size()) { // an effect changed the vertex count: one page is all it can keep
        if (!_face->Pages().empty())
            context.DrawMesh(context.PageTexture(_face->Pages().front()), mesh.Vertices, 0,
                             mesh.Vertices.size(), m, multiply);
        return;
    }
    for (const auto& range : _ranges) {
        context.DrawMesh(context.PageTexture(_face->Pages()[static_cast<size_t>(range.Page)]), mesh.Vertices,
                         range.First, range.Count, m, multiply);
    }
}

} // namespace Engine
