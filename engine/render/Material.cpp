/*
 * Stores colours and floats by name in two separate maps and counts changes in a revision. A
 * setter raises the revision when it adds a property or alters its value, so drawing that compares
 * revisions keeps its result after a redundant set.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::string name, std::string mainColorProperty, const Color& mainColor)
    : _name(std::move(name)), _mainProperty(std::move(mainColorProperty)) {
    // Reads the member because the parameter has been moved from; the revision stays 0.
    _colors[_mainProperty] = mainColor;
}

bool Material::HasProperty(std::string_view name) const {
    return _colors.find(name) != _colors.end() || _floats.find(name) != _floats.end();
}

Color Material::GetColor(std::string_view name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? Color(0.0f) : it->second;
}

void Material::SetColor(std::string_view name, const Color& value) {
    auto it = _colors.find(name);
    if (it == _colors.end())
        _colors.emplace(std::string(name), value);
    else if (it->second != value)
        it->second = value;
    else
        return;
    ++_revision;
}

float Material::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = _floats.find(name);
    // A NaN differs from itself, so setting it again counts as a change.
    if (it == _floats.end())
        _floats.emplace(std::string(name), value);
    else if (it->second != value)
        it->second = value;
    else
        return;
    ++_revision;
}

} // namespace Engine
