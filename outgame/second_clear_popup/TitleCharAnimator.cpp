/*
 * Scales single letters of a text about their own centres. The constructor copies each visible
 * letter's corners, and Apply works from those copies, so repeated scaling does not add up and
 * scale 0 can be undone.
 */
#include "outgame/second_clear_popup/TitleCharAnimator.h"

#include "engine/ui/Text.h"

namespace Vorn::InGame {

TitleCharAnimator::TitleCharAnimator(Engine::Text* text) : _text(Engine::RefOf(text)) {
    if (!text)
        return;
    auto& info = text->EditTextInfo();
    for (int i = 0; i < static_cast<int>(info.Characters.size()); ++i) {
        if (!info.Characters[i].IsVisible)
            continue;
        // Callers count visible letters: in "A B" with an invisible space, index 1 is character 2.
        _indices.push_back(i);
        _quads.push_back(info.Characters[i].Vertices);
        _scales.push_back(1.0f);
    }
}

void TitleCharAnimator::SetScale(int index, float scale) {
    if (index < 0 || index >= CharacterCount())
        return;
    _scales[index] = scale;
    Apply();
}

float TitleCharAnimator::Scale(int index) const {
    return index >= 0 && index < CharacterCount() ? _scales[index] : 0.0f;
}

void TitleCharAnimator::SetAllScale(float scale) {
    for (auto& s : _scales)
        s = scale;
    Apply();
}

void TitleCharAnimator::Apply() {
    auto* text = _text.Get();
    if (!text)
        return;
    auto& info = text->EditTextInfo();
    for (size_t k = 0; k < _indices.size(); ++k) {
        const int i = _indices[k];
        if (i >= static_cast<int>(info.Characters.size()))
            return; // laid out again since: nothing of ours to scale
        const auto& q = _quads[k];
        // Corners 0 and 2 are taken as opposite, so their midpoint is the letter's centre.
        const glm::vec2 centre = (q[0] + q[2]) * 0.5f;
        for (int v = 0; v < 4; ++v)
            info.Characters[i].Vertices[v] = centre + (q[v] - centre) * _scales[k];
    }
    text->UpdateVertexData();
}

} // namespace Vorn::InGame
