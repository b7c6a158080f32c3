#include "engine/ui/Font.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

// The Japanese fonts Debian ships, the one the game is set up with first.
constexpr const char* KnownFallbackFonts[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

// fontconfig answers with its closest font even when none has the language, so a candidate is opened and
// asked for a kana.
bool HasJapaneseGlyphs(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return false;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), 16);
    if (!font)
        return false;
    const bool has = TTF_GlyphIsProvided32(font, U'\u3042') != 0;
    TTF_CloseFont(font);
    return has;
}

std::filesystem::path AskFontconfig() {
    FILE* pipe = popen("fc-match -f '%{file}' :lang=ja 2>/dev/null", "r");
    if (!pipe)
        return {};
    std::string out;
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

} // namespace

GlyphPage::~GlyphPage() {
    if (Surface)
        SDL_FreeSurface(Surface);
}

FontFace::FontFace(TTF_Font* font, int pixelSize, TTF_Font* fallback)
    : _font(font), _fallback(fallback), _pixelSize(pixelSize), _ascent(TTF_FontAscent(font)),
      _descent(TTF_FontDescent(font)), _lineSkip(TTF_FontLineSkip(font)) {
    TTF_SetFontKerning(_font, 1);
}

FontFace::~FontFace() {
    TTF_CloseFont(_font);
    if (_fallback)
        TTF_CloseFont(_fallback);
}

int FontFace::Kerning(char32_t previous, char32_t next) const {
    if (!previous)
        return 0;
    return TTF_GetFontKerningSizeGlyphs32(_font, previous, next);
}

const GlyphInfo& FontFace::Glyph(char32_t cp) {
    auto it = _glyphs.find(cp);
    if (it != _glyphs.end())
        return it->second;
    return _glyphs.emplace(cp, Render(cp)).first->second;
}

GlyphInfo FontFace::Render(char32_t cp) {
    GlyphInfo info;
    TTF_Font* font = _font;
    if (!TTF_GlyphIsProvided32(_font, cp)) {
        if (_fallback && TTF_GlyphIsProvided32(_fallback, cp))
            font = _fallback;
        else
            cp = '?';
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return info;
    info.Advance = advance;
    info.OriginX = std::max(0, -minx);
    if (cp == ' ' || maxx <= minx)
        return info; // nothing to draw
    SDL_Surface* g = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!g)
        return info;
    // A glyph bitmap has its font's baseline at that font's ascent from the top, and text quads put the
    // bitmap's top at the main font's ascent: a fallback glyph is moved down (transparent rows above) or
    // loses the empty rows above the main font's ascent.
    const int shift = font == _font ? 0 : _ascent - TTF_FontAscent(font);
    const int padTop = std::max(0, shift);
    SDL_Rect src{0, std::min(g->h, std::max(0, -shift)), g->w, 0};
    src.h = g->h - src.y;
    const int width = g->w, height = padTop + src.h;
    if (src.h <= 0) {
        SDL_FreeSurface(g);
        return info;
    }
    const int pageSize = _pixelSize > 48 ? 1024 : 512;
    auto fits = [&](GlyphPage& p) {
        if (p.ShelfX + width + 1 > pageSize) {
            p.ShelfX = 0;
            p.ShelfY += p.ShelfHeight + 1;
            p.ShelfHeight = 0;
        }
        return p.ShelfY + height + 1 <= pageSize && width + 1 <= pageSize;
    };
    if (_pages.empty() || !fits(*_pages.back())) {
        auto page = std::make_shared<GlyphPage>();
        page->Surface = SDL_CreateRGBSurfaceWithFormat(0, pageSize, pageSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!page->Surface) {
            SDL_FreeSurface(g);
            return info;
        }
        SDL_FillRect(page->Surface, nullptr, 0x00FFFFFFu);
        _pages.push_back(page);
        if (!fits(*page)) { // larger than a page: not drawn
            SDL_FreeSurface(g);
            return info;
        }
    }
    GlyphPage& page = *_pages.back();
    SDL_Rect dst{page.ShelfX, page.ShelfY, width, height};
    SDL_Rect blit{dst.x, dst.y + padTop, src.w, src.h};
    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(g, &src, page.Surface, &blit);
    SDL_FreeSurface(g);
    page.ShelfX += dst.w + 1; // the gaps stay transparent: text quads reach one pixel into them
    page.ShelfHeight = std::max(page.ShelfHeight, dst.h);
    ++page.Version;
    info.Visible = true;
    info.Page = static_cast<int>(_pages.size()) - 1;
    info.Rect = dst;
    return info;
}

FontLibrary::FontLibrary() {
    _ttf = TTF_Init() == 0;
    if (!_ttf)
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    _faces.clear();
    if (_ttf)
        TTF_Quit();
}

std::shared_ptr<FontFace> FontLibrary::Get(std::string_view assetPath, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(std::string(assetPath), pixelSize);
    if (auto it = _faces.find(key); it != _faces.end())
        return it->second;
    if (!_ttf || _missing.count(key.first))
        return nullptr;
    std::filesystem::path file = _defaultPath;
    if (!assetPath.empty()) {
        auto resolved = Runtime::Current().GetResources().ResolveAsset(assetPath);
        if (!resolved) {
            _missing.insert(key.first);
            return nullptr;
        }
        file = *resolved;
    }
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) {
        _missing.insert(key.first);
        Log::Error("font " + file.string() + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    auto face = std::make_shared<FontFace>(font, pixelSize, OpenFallback(pixelSize));
    _faces.emplace(key, face);
    return face;
}

void FontLibrary::SetFallbackFontPath(std::filesystem::path file) {
    _fallbackPath = std::move(file);
    _fallbackReported = false;
    _faces.clear(); // texts keep the faces they hold; the next ones open with the new fallback
}

const std::filesystem::path& FontLibrary::FallbackFontPath() {
    if (!_fallbackPath) {
        _fallbackPath.emplace();
        if (_ttf) {
            for (const char* known : KnownFallbackFonts)
                if (HasJapaneseGlyphs(known)) {
                    _fallbackPath = known;
                    break;
                }
            if (_fallbackPath->empty())
                if (auto asked = AskFontconfig(); HasJapaneseGlyphs(asked))
                    _fallbackPath = std::move(asked);
        }
    }
    return *_fallbackPath;
}

TTF_Font* FontLibrary::OpenFallback(int pixelSize) {
    const auto& file = FallbackFontPath();
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font && !_fallbackReported) {
        _fallbackReported = true;
        // Written whatever the log switch says, as a font that cannot be opened is: labels turning into
        // '?' need the reason at hand.
        Log::Error(file.empty() ? "no font with Japanese glyphs (fonts-ipafont-gothic) found: characters the "
                                  "main font lacks show as '?'"
                                : "fallback font " + file.string() + " could not be opened (" +
                                      TTF_GetError() + "): characters the main font lacks show as '?'");
    }
    return font;
}

} // namespace Engine
