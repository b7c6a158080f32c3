/*
 * Draws a one or two digit counter from flat plane segments. Create builds the segments of both
 * digits once, hidden, in a single list with the ones digit first; SetNumber then only moves them
 * and switches them on or off. The two share that order: segment s of digit d sits at d *
 * kSegments + s, and bit s of a digit's pattern lights it.
 */
#include "ingame/common/CountText.h"

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Primitives.h"

namespace ProjectName::InGame {

namespace {

// Lit segments a..g (top, top right, bottom right, bottom, bottom left, top left, middle) per digit.
constexpr std::array<std::uint8_t, 10> kPatterns{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

} // namespace

CountText* CountText::Create(const char* name, Engine::Transform& parent, const Engine::Color& colour,
                             float height) {
    auto* root = Engine::GameObject::Create(name, &parent);
    auto* text = root->AddComponent<CountText>();
    const float h = height * 0.5f;  // half height
    const float w = height * 0.3f;  // half width
    const float t = height * 0.17f; // bold strokes stay readable a few pixels tall
    // For a height of 1 the half width is 0.15 and the stroke 0.17, so the gap is 0.64 and the
    // digits sit at +0.32 and -0.32.
    const float gap = w * 2.0f + t * 2.0f;
    struct Seg {
        float X, Z;
        bool Horizontal;
    };
    // The order must follow the bits of kPatterns, since SetNumber pairs them by index.
    const std::array<Seg, kSegments> segs{{{0, h, true},
                                           {w, h * 0.5f, false},
                                           {w, -h * 0.5f, false},
                                           {0, -h, true},
                                           {-w, -h * 0.5f, false},
                                           {-w, h * 0.5f, false},
                                           {0, 0, true}}};
    for (int d = 0; d < kDigits; ++d) {
        const float offset = (0.5f - static_cast<float>(d)) * gap; // ones digit on the right
        if (d == 0)
            text->_onesOffset = offset;
        for (const auto& s : segs) {
            auto* seg = Engine::Primitives::Create(Engine::PrimitiveType::Plane, "Segment",
                                                   &root->GetTransform(), colour);
            seg->GetTransform().SetLocalPosition({offset + s.X, 0.0f, s.Z});
            // Flat strokes: two triangles each, overlapping at the corners.
            seg->GetTransform().SetLocalScale(s.Horizontal ? glm::vec3(w * 2.0f + t, 1.0f, t)
                                                           : glm::vec3(t, 1.0f, h + t));
            seg->SetActive(false);
            text->_segments.push_back(Engine::RefOf(seg));
            // Stored for one digit only, as both digits have the same layout.
            if (d == 0)
                text->_segmentX.push_back(s.X);
        }
    }
    return text;
}

void CountText::SetNumber(int number) {
    // The number is kept as given while the display is capped: 120 shows 99, yet Number() returns
    // 120.
    _number = number;
    const bool blank = number < 0;
    const int shown = blank ? 0 : (number > 99 ? 99 : number);
    for (int d = 0; d < kDigits; ++d) {
        // For 47 the ones digit is 7 and the tens digit 4; for 7 the tens digit is 0 and stays
        // hidden.
        const int digit = d == 0 ? shown % 10 : shown / 10;
        // Tens only from 10 on.
        const bool visible = !blank && (d == 0 || shown >= 10);
        // A single digit sits in the middle.
        const float offset = d == 0 && shown >= 10 ? _onesOffset : (d == 0 ? 0.0f : -_onesOffset);
        for (int s = 0; s < kSegments; ++s) {
            auto* seg = _segments[static_cast<size_t>(d * kSegments + s)].Get();
            if (!seg)
                continue;
            glm::vec3 p = seg->GetTransform().LocalPosition();
            // Only x changes, and it is rebuilt from the stored place within the digit rather than
            // shifted, so repeated calls moving between one and two digits do not accumulate
            // offsets.
            p.x = offset + _segmentX[static_cast<size_t>(s)];
            seg->GetTransform().SetLocalPosition(p);
            seg->SetActive(visible && (kPatterns[static_cast<size_t>(digit)] >> s & 1));
        }
    }
}

} // namespace ProjectName::InGame
