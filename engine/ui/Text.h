#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class FontFace;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One character as laid out: its quad (vertex 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right, in
// the text's own space), colours per corner, texture coordinates, line and baseline. Invisible characters
// (spaces, line breaks) have no quad.
struct TextCharacter {
    char32_t Codepoint = 0;
    bool IsVisible = false;
    int Line = 0;
    int Page = 0;
    float Baseline = 0.0f;
    float Advance = 0.0f;
    std::array<glm::vec2, 4> Vertices{};
    std::array<Color, 4> Colors{};
    std::array<glm::vec2, 4> Uvs{};
};

struct TextLine {
    int FirstCharacter = 0;
    int LastCharacter = -1; // inclusive
    float Width = 0.0f;
    float Baseline = 0.0f;
};

struct TextInfo {
    std::vector<TextCharacter> Characters; // the text's characters, rich-text tags left out
    std::vector<TextLine> Lines;
    Rect Bounds{}; // around the visible quads
    int VisibleCount = 0;
};

// A text drawn with SDL2_ttf glyphs (DejaVu Sans unless a font path is set): size in canvas units,
// colour, alignment in its rectangle, wrapping, line spacing and <color=...>...</color> tags. The layout
// is open per character for effects: read GetTextInfo, change quads or colours in EditTextInfo and push
// them with UpdateVertexData; any later change of text, size, colour or rectangle lays it out again.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode HorizontalOverflow() const { return _horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode VerticalOverflow() const { return _vertical; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s);
    bool RichText() const { return _rich; }
    void SetRichText(bool rich);
    // A font inside the assets folder; empty for the default font.
    const std::string& FontPath() const { return _fontPath; }
    void SetFontPath(std::string path);

    // The layout, made now when anything changed.
    const TextInfo& GetTextInfo();
    // Lays out again from the text, dropping glyph edits.
    void ForceMeshUpdate();
    TextInfo& EditTextInfo();
    // The next draw shows the edited glyphs.
    void UpdateVertexData();
    void SetCharacterColor(int index, const Color& color);

    // Width of the longest line unwrapped, and the height at the current width (canvas units).
    float PreferredWidth();
    float PreferredHeight();

    // Fired after every new layout (not after UpdateVertexData); a layout made while the UI's layout pass
    // walks the tree reports at the start of the text's next rebuild instead.
    Event<> OnTextChanged;

    void Draw(UiDrawContext& context, const Color& multiply) override;

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect) override;
    bool NeedsRebuild() const override;
    void OnBeforeRebuild() override;

private:
    struct PageRange {
        int Page;
        size_t First, Count;
    };
    float PixelScale() const;
    bool LayoutStale() const;
    void Layout();
    void ReportChange();
    void Changed();
    // Sets a layout setting; a real change lays the text out again.
    template <typename T> void Update(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        Changed();
    }

    std::string _text;
    float _fontSize = 24.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vertical = VerticalWrapMode::Overflow;
    float _lineSpacing = 1.0f;
    bool _rich = true;
    std::string _fontPath;

    TextInfo _info;
    std::shared_ptr<FontFace> _face;
    std::vector<PageRange> _ranges;
    bool _layoutDirty = true;
    Rect _layoutRect{};
    float _layoutScale = 0.0f;
    Color _layoutColor{-1.0f};
    float _preferredWidth = 0.0f;
    bool _changePending = false;
};

} // namespace Engine
