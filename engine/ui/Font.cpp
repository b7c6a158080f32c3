#include "engine/ui/Font.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace Engine {

GlyphPage::~GlyphPage() {
    if (Surface)
        SDL_FreeSurface(Surface);
}

FontFace::FontFace(TTF_Font* font, int pixelSize)
    : _font(font), _pixelSize(pixelSize), _ascent(TTF_FontAscent(font)), _descent(TTF_FontDescent(font)),
      _lineSkip(TTF_FontLineSkip(font)) {
    TTF_SetFontKerning(_font, 1);
}

FontFace::~FontFace() {
    TTF_CloseFont(_font);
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
    if (!TTF_GlyphIsProvided32(_font, cp))
        cp = '?';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return info;
    info.Advance = advance;
    info.OriginX = std::max(0, -minx);
    if (cp == ' ' || maxx <= minx)
        return info; // nothing to draw
    SDL_Surface* g = TTF_RenderGlyph32_Blended(_font, cp, SDL_Color{255, 255, 255, 255});
    if (!g)
        return info;
    const int pageSize = _pixelSize > 48 ? 1024 : 512;
    auto fits = [&](GlyphPage& p) {
        if (p.ShelfX + g->w + 1 > pageSize) {
            p.ShelfX = 0;
            p.ShelfY += p.ShelfHeight + 1;
            p.ShelfHeight = 0;
        }
        return p.ShelfY + g->h + 1 <= pageSize && g->w + 1 <= pageSize;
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
    SDL_Rect dst{page.ShelfX, page.ShelfY, g->w, g->h};
    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(g, nullptr, page.Surface, &dst);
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
    auto face = std::make_shared<FontFace>(font, pixelSize);
    _faces.emplace(key, face);
    return face;
}

} // namespace Engine
