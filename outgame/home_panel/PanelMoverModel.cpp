/*
 * Keeps an ordered list of panel slots, a lock flag for each slot, and the slot now current. Both
 * constructors end in Build, and each move goes through Change, which refuses locked slots or a
 * blocked state.
 */
#include "outgame/home_panel/PanelMoverModel.h"

#include <cstdio>
#include <string>

#include "data/service/ParameterService.h"

namespace ProjectName::Home {

PanelMoverModel::PanelMoverModel() {
    auto& params = ParameterService::I();
    const int n = params.GetInt("home_panel_count");
    std::vector<PanelType> types;
    // The cap at 99 keeps the slot number to two digits: i = 3 reads "home_panel_type_03". A count
    // of zero or less leaves no slots.
    for (int i = 1; i <= n && i <= 99; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "home_panel_type_%02d", i);
        types.push_back(ToPanelType(params.GetInt(key)));
    }
    Build(std::move(types), ToPanelType(params.GetInt("home_start_panel_type")));
}

PanelMoverModel::PanelMoverModel(std::vector<PanelType> types, PanelType start) {
    Build(std::move(types), start);
}

void PanelMoverModel::Build(std::vector<PanelType> types, PanelType start) {
    _types = std::move(types);
    PanelCount = static_cast<int>(_types.size());
    _isUnlocked.assign(_types.size(), true);
    // The slots and their flags must be in place first, since Change looks up both. If `start` is
    // not among the slots, the current type and index keep their earlier values.
    Change(start);
}

int PanelMoverModel::FirstIndexOf(PanelType type) const {
    for (std::size_t i = 0; i < _types.size(); ++i)
        if (_types[i] == type)
            return static_cast<int>(i);
    return -1;
}

void PanelMoverModel::Change(PanelType type) {
    const int index = FirstIndexOf(type);
    if (index < 0 || !_canChangeContent.Value())
        return;
    if (!_isUnlocked[static_cast<std::size_t>(index)])
        return;
    // The type is set before the index, so a subscriber run by this line still reads the old
    // index.
    _currentType.SetValue(type);
    _currentIndex.SetValue(index);
}

void PanelMoverModel::Next() {
    const int from = FirstIndexOf(_currentType.Value());
    // Locked slots are skipped and the search does not wrap. With Home, Shop, Skin and Shop
    // locked, Next from Home goes to Skin.
    for (int i = from + 1; i < PanelCount; ++i)
        if (_isUnlocked[static_cast<std::size_t>(i)]) {
            Change(_types[static_cast<std::size_t>(i)]);
            return;
        }
}

void PanelMoverModel::Prev() {
    const int from = FirstIndexOf(_currentType.Value());
    for (int i = from - 1; i >= 0; --i)
        if (_isUnlocked[static_cast<std::size_t>(i)]) {
            Change(_types[static_cast<std::size_t>(i)]);
            return;
        }
}

// Locking the panel in view does not move away from it; the flag only matters to later moves.
void PanelMoverModel::SetUnlock(PanelType type, bool unlock) {
    const int index = FirstIndexOf(type);
    if (index >= 0)
        _isUnlocked[static_cast<std::size_t>(index)] = unlock;
}

} // namespace ProjectName::Home
