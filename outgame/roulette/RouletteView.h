#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/rx/Subject.h"
#include "engine/ui/RectTransform.h"
#include "outgame/roulette/ArrowRateValue.h"

namespace Kel::Roulette {

// A half wheel of multiplier sectors with an arrow swinging over it at 180 degrees a second; StopArrow
// stops it and gives the multiplier it points at. Sector 0 lies at the left end of the half wheel.
class RouletteView : public Engine::Component {
public:
    // Templates: a sector (an image filled as a half pie, with a child "On" highlight) and a label.
    std::string _rateCellObj;
    std::string _textMagnificationObj;
    Engine::WeakRef<Engine::RectTransform> _rouletteObj;
    Engine::WeakRef<Engine::RectTransform> _cellParentTrn;
    Engine::WeakRef<Engine::RectTransform> _bonusRouletteParentTrn;
    Engine::WeakRef<Engine::RectTransform> _arrowTrn;
    std::vector<ArrowRateValue> _magnifyRateList;
    std::vector<Engine::Color> _colorList{{158 / 255.0f, 85 / 255.0f, 233 / 255.0f, 1.0f},
                                          {0.0f, 193 / 255.0f, 234 / 255.0f, 1.0f},
                                          {215 / 255.0f, 33 / 255.0f, 33 / 255.0f, 1.0f},
                                          {166 / 255.0f, 234 / 255.0f, 0.0f, 1.0f},
                                          {158 / 255.0f, 85 / 255.0f, 233 / 255.0f, 1.0f}};
    int _bonusRatePrevIndex = -1;
    int _bonusRateIndex = 0;
    bool _activeArrowMove = true;
    float _arrowRate = 90.0f;

    // The multiplier of each newly chosen sector.
    Engine::Rx::Observable<int> OnUpdateBonusRate() const { return _onUpdateBonusRate.AsObservable(); }

    // Create, then SetEvent.
    void Init();
    // Builds the sectors and their labels. With no sectors the wheel is hidden.
    void Create();
    // Starts the arrow's swing on the frame loop.
    void SetEvent();
    // Stops the swing; the chosen sector's multiplier (1 when there are no sectors).
    int StopArrow();
    void UpdateBonusRate();
    // The multiplier of the chosen sector; 1 with no sectors.
    int CurrentMagnifyRate() const;
    void UpdateArrowIcon();

    // The arrow's place on the half wheel in degrees, 0 (right end) to 180 (left end).
    float SwingPosition() const { return PingPong(_arrowRate, 180.0f); }
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // The first sector whose running share reaches q (0..100), or 0 when none does.
    static int ChooseSector(const std::vector<ArrowRateValue>& sectors, float q);

private:
    void Step();
    Engine::Rx::Subject<int> _onUpdateBonusRate;
    bool _isSetEvent = false;
};

} // namespace Kel::Roulette
