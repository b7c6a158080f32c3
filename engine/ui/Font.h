#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/System.h"

namespace Engine {

// One page of a font's glyph atlas: white glyphs with coverage in alpha. Version grows as glyphs are added.
struct GlyphPage {
    SDL_Surface* Surface = nullptr;
    int Version = 0;
    int ShelfX = 0, ShelfY = 0, ShelfHeight = 0;
    GlyphPage() = default;
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;
    ~GlyphPage();
};

// Where a glyph sits in the atlas and how it advances the pen (pixels of its face's size).
struct GlyphInfo {
    bool Visible = false;
    int Page = 0;
    SDL_Rect Rect{0, 0, 0, 0};
    int OriginX = 0; // the pen position within the glyph's bitmap
    int Advance = 0;
};

// A font file at one pixel size with its glyph atlas, filled on demand. Characters the font lacks come from
// the fallback font (owned too, may be null) when it has them, set on the main font's baseline.
class FontFace {
public:
    FontFace(TTF_Font* font, int pixelSize, TTF_Font* fallback = nullptr);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int PixelSize() const { return _pixelSize; }
    int Ascent() const { return _ascent; }
    int Descent() const { return _descent; } // negative: below the baseline
    int LineSkip() const { return _lineSkip; }
    // A glyph (drawn into the atlas the first time); characters neither font has show as '?'.
    const GlyphInfo& Glyph(char32_t codepoint);
    int Kerning(char32_t previous, char32_t next) const;
    const std::vector<std::shared_ptr<GlyphPage>>& Pages() const { return _pages; }

private:
    GlyphInfo Render(char32_t codepoint);
    TTF_Font* _font;
    TTF_Font* _fallback;
    int _pixelSize, _ascent, _descent, _lineSkip;
    std::unordered_map<char32_t, GlyphInfo> _glyphs;
    std::vector<std::shared_ptr<GlyphPage>> _pages;
};

// Fonts by asset path at a pixel size, opened once. The default font (a path setting; DejaVu Sans of the
// system's fonts-dejavu-core unless changed) serves texts with no font path. A font that cannot be opened
// is logged once and gives null. Every face falls back to a system font with Japanese glyphs (IPA Gothic
// of fonts-ipafont-gothic, else any that fontconfig names) for the characters it lacks; without one, a
// line says so once and those characters show as '?'. Reached through Runtime::GetSystem<FontLibrary>().
class FontLibrary : public System {
public:
    static constexpr const char* SystemDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontLibrary();
    ~FontLibrary() override;

    void SetDefaultFontPath(std::filesystem::path file) { _defaultPath = std::move(file); }
    const std::filesystem::path& DefaultFontPath() const { return _defaultPath; }
    // Replaces the looked-up fallback font (empty: none) for the faces opened from now on.
    void SetFallbackFontPath(std::filesystem::path file);
    // The fallback font file, looked up on first use; empty when the system has none.
    const std::filesystem::path& FallbackFontPath();
    // `assetPath` is a font inside the assets folder ("Fonts/Title.ttf"); empty means the default font.
    std::shared_ptr<FontFace> Get(std::string_view assetPath, int pixelSize);

private:
    TTF_Font* OpenFallback(int pixelSize);
    bool _ttf = false;
    std::filesystem::path _defaultPath = SystemDefaultFont;
    std::optional<std::filesystem::path> _fallbackPath; // unset until looked up
    bool _fallbackReported = false;
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> _faces;
    std::set<std::string> _missing;
};

} // namespace Engine
