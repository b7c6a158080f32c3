/*
 * Measures the texts of the loaded scenes so that tests can tell whether they are whole and on the
 * screen. ShownTexts brings the layout up to date and copies its findings into ScreenText values,
 * which stay usable after their scene has gone. InsideScreen judges such a rectangle against the
 * application's present screen size, so both must belong to the same run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace BootTest {

// A shown text as laid out on the screen.
struct ScreenText {
    std::string Name, Content;
    Engine::Rect OnScreen;     // its rectangle in screen pixels
    bool GlyphsInside = false; // every glyph inside the text's own rectangle
    bool AllShown = false;     // no character dropped
    int Lines = 0, WantedLines = 0;
};

// Every active, non-empty text of the loaded scenes, laid out for the current screen.
inline std::vector<ScreenText> ShownTexts(Engine::SceneManager& scenes) {
    // Without this the rectangles could still be those of an earlier layout.
    Engine::Canvas::ForceUpdateCanvases();
    std::vector<ScreenText> out;
    for (auto* text : scenes.FindObjectsOfType<Engine::Text>()) {
        if (!text->Enabled() || text->GetText().empty())
            continue;
        auto* rect = text->GetComponent<Engine::RectTransform>();
        const auto& info = text->GetTextInfo();
        ScreenText t;
        t.Name = text->GetGameObject().Name();
        t.Content = text->GetText();
        t.OnScreen = rect->WorldRect();
        const Engine::Rect own = rect->GetRect();
        const Engine::Rect& g = info.Bounds;
        // Half a pixel of tolerance for rounding in the layout.
        const float slack = 0.5f;
        t.GlyphsInside = g.X >= own.X - slack && g.Y >= own.Y - slack &&
                         g.X + g.Width <= own.X + own.Width + slack &&
                         g.Y + g.Height <= own.Y + own.Height + slack;
        t.AllShown = !info.Characters.empty();
        // Spaces and control characters have nothing to draw, so just the characters above the
        // space must be visible.
        for (const auto& c : info.Characters)
            if (c.Codepoint > U' ' && !c.IsVisible)
                t.AllShown = false;
        t.Lines = static_cast<int>(info.Lines.size());
        // One line plus one for each line break: "a\nb" wants 2. More laid-out lines than that
        // mean the text wrapped.
        t.WantedLines = 1;
        for (char ch : t.Content)
            t.WantedLines += ch == '\n';
        out.push_back(t);
    }
    return out;
}

inline bool InsideScreen(const Engine::Rect& r, const Engine::Application& app) {
    const float slack = 0.5f;
    return r.X >= -slack && r.Y >= -slack && r.X + r.Width <= static_cast<float>(app.ScreenWidth) + slack &&
           r.Y + r.Height <= static_cast<float>(app.ScreenHeight) + slack;
}

} // namespace BootTest
