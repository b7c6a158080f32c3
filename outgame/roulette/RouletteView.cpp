/*
 * Turns one free-running angle, _arrowRate, into everything the roulette shows. PingPong folds
 * that angle into a swing position, ChooseSector turns the position into a sector index, and the
 * index drives the highlights and the multiplier handed out. Create builds sectors and labels from
 * _magnifyRateList, so the list and templates must be set before Init. SetEvent then runs Step
 * each frame until StopArrow clears _activeArrowMove, after which the chosen index stays put.
 */
#include "outgame/roulette/RouletteView.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/rx/FrameStreams.h"
#include "engine/ui/Text.h"

namespace Kel::Roulette {

namespace {

// Sector shares are percent of a half circle of 180 degrees.
constexpr float DegreesPerPercent = 1.8f;
// One crossing of the half wheel takes a second, so a full swing there and back takes two.
constexpr float ArrowDegreesPerSecond = 180.0f;

// Gives null for an empty path, a missing parent or an unregistered template, and Create then
// leaves that cell or label out.
Engine::GameObject* Make(const std::string& templatePath, Engine::RectTransform* parent) {
    if (templatePath.empty() || !parent)
        return nullptr;
    auto& resources = Engine::Runtime::Current().GetResources();
    if (!resources.HasTemplate(templatePath))
        return nullptr;
    return resources.Instantiate(templatePath, &parent->GetTransform());
}

} // namespace

// Folds t into one period of 2 * length, then mirrors the second half. With length 180, t = 190
// gives 180 - |190 - 180| = 170, the arrow on its way back.
float RouletteView::PingPong(float t, float length) {
    float m = std::fmod(t, 2.0f * length);
    // fmod keeps the sign of t, so a negative remainder is moved up into the period first.
    if (m < 0.0f)
        m += 2.0f * length;
    return length - std::fabs(m - length);
}

int RouletteView::ChooseSector(const std::vector<ArrowRateValue>& sectors, float q) {
    float sum = 0.0f;
    for (size_t i = 0; i < sectors.size(); ++i) {
        sum += sectors[i]._rate;
        // A q exactly on a border belongs to the earlier sector: with shares 20, 30 and 50, q = 20
        // gives 0 and q = 21 gives 1.
        if (sum >= q)
            return static_cast<int>(i);
    }
    // Also reached when the shares add up to less than q, for instance through float rounding near
    // 100, so callers must check for an empty list themselves.
    return 0;
}

void RouletteView::Init() {
    Create();
    SetEvent();
}

void RouletteView::Create() {
    if (auto* wheel = _rouletteObj.Get())
        wheel->GetGameObject().SetActive(!_magnifyRateList.empty());
    float labelParentHeight = 0.0f;
    if (auto* labels = _bonusRouletteParentTrn.Get())
        labelParentHeight = labels->SizeDelta().y;
    float sum = 0.0f;
    for (size_t i = 0; i < _magnifyRateList.size(); ++i) {
        auto& sector = _magnifyRateList[i];
        sum += sector._rate;
        float width = 0.0f;
        if (auto* cell = Make(_rateCellObj, _cellParentTrn.Get())) {
            auto& t = cell->GetTransform();
            t.SetAsFirstSibling(); // later sectors lie behind the earlier ones
            auto* rect = cell->GetComponent<Engine::RectTransform>();
            if (rect) {
                rect->SetAnchoredPosition({0.0f, 0.0f});
                width = rect->SizeDelta().x;
            }
            auto* image = cell->GetComponent<Engine::Image>();
            if (image) {
                // Colours repeat when there are more sectors than colours.
                image->SetColor(_colorList.empty() ? Engine::Colors::White
                                                   : _colorList[i % _colorList.size()]);
                // Each cell is filled up to its running sum, not its own share. Shares 20, 30 and
                // 50 fill 0.2, 0.5 and 1.0, and the earlier cells in front leave just the last
                // slice of each visible.
                image->SetFillAmount(sum / 100.0f);
            }
            Engine::Image* on = nullptr;
            if (auto* onT = t.Find("On")) {
                on = onT->GetGameObject().GetComponent<Engine::Image>();
                if (on)
                    on->SetFillAmount(sum / 100.0f);
            }
            sector._cell = Engine::RefOf(cell);
            sector._cellOn = Engine::RefOf(on);
        }
        if (auto* label = Make(_textMagnificationObj, _bonusRouletteParentTrn.Get())) {
            if (auto* text = label->GetComponentInChildren<Engine::Text>(true))
                text->SetText("x" + std::to_string(sector._magnifyRate));
            // The label sits on the middle angle of its sector, counted from the left end. With
            // shares 20 and 30 the second sector spans 36 to 90 degrees, its middle is 63, and
            // theta is 180 - 63 = 117 degrees.
            float start = (sum - sector._rate) * DegreesPerPercent;
            float end = sum * DegreesPerPercent;
            float theta = glm::radians(180.0f - (start + (end - start) / 2.0f));
            // Dividing by 1.4 below puts the label at about 71 percent of the radius. Without a
            // cell the width is 0 and the label falls on the centre.
            float r = width / 2.0f;
            if (auto* rect = label->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition(
                    {r * std::cos(theta) / 1.4f, r * std::sin(theta) / 1.4f - labelParentHeight / 2.0f});
        }
    }
    // The highlight starts on the sector under the arrow.
    int under = ChooseSector(_magnifyRateList, (180.0f - SwingPosition()) / DegreesPerPercent);
    // Set without an OnUpdateBonusRate event, so a listener reads the first multiplier from
    // CurrentMagnifyRate.
    if (!_magnifyRateList.empty())
        _bonusRateIndex = under;
    for (size_t i = 0; i < _magnifyRateList.size(); ++i)
        if (auto* on = _magnifyRateList[i]._cellOn.Get())
            on->GetGameObject().SetActive(static_cast<int>(i) == under);
    UpdateArrowIcon();
}

void RouletteView::SetEvent() {
    // A second subscription would run Step twice a frame and double the arrow's speed.
    if (_isSetEvent)
        return;
    _isSetEvent = true;
    Engine::Rx::EveryUpdate().Subscribe([this](long long) { Step(); }).AddTo(this);
}

void RouletteView::Step() {
    if (!_activeArrowMove)
        return;
    // The angle just keeps growing; PingPong does the turning at both ends.
    _arrowRate += ArrowDegreesPerSecond * Engine::Time::Delta();
    UpdateBonusRate();
    UpdateArrowIcon();
}

void RouletteView::UpdateBonusRate() {
    if (_magnifyRateList.empty())
        return;
    // The swing counts from the right end but sectors from the left, hence the flip: position 180
    // gives q = 0, 90 gives 50 and 0 gives 100.
    float q = (180.0f - SwingPosition()) / DegreesPerPercent;
    int chosen = ChooseSector(_magnifyRateList, q);
    _bonusRatePrevIndex = _bonusRateIndex;
    _bonusRateIndex = chosen;
    // Highlights and the event follow changes of sector, not frames.
    if (_bonusRatePrevIndex == _bonusRateIndex)
        return;
    for (size_t i = 0; i < _magnifyRateList.size(); ++i)
        if (auto* on = _magnifyRateList[i]._cellOn.Get())
            on->GetGameObject().SetActive(static_cast<int>(i) == chosen);
    _onUpdateBonusRate.OnNext(_magnifyRateList[static_cast<size_t>(chosen)]._magnifyRate);
}

void RouletteView::UpdateArrowIcon() {
    auto* arrow = _arrowTrn.Get();
    if (!arrow)
        return;
    auto& t = arrow->GetTransform();
    glm::vec3 e = t.LocalEulerAngles();
    // Position 90, the top of the wheel, is a rotation of 0; the ends are -90 and 90.
    t.SetLocalEulerAngles({e.x, e.y, SwingPosition() - 90.0f});
}

int RouletteView::CurrentMagnifyRate() const {
    if (_bonusRateIndex < 0 || _bonusRateIndex >= static_cast<int>(_magnifyRateList.size()))
        return 1;
    return _magnifyRateList[static_cast<size_t>(_bonusRateIndex)]._magnifyRate;
}

int RouletteView::StopArrow() {
    // Choosing again before stopping matches the result to the angle on screen, and may send one
    // last OnUpdateBonusRate.
    UpdateBonusRate();
    UpdateArrowIcon();
    _activeArrowMove = false;
    return CurrentMagnifyRate();
}

} // namespace Kel::Roulette
