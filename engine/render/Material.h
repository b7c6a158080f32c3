#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace Engine {

// Named colour and float properties ("_Color", "_BaseColor", "_EmissionColor", "_Dissolve"). Drawing reads
// the main colour property and, when present, "_EmissionColor" added on top of the lit colour; every other
// property is state the game sets and reads. Renderers share a material until one asks for its own copy.
class Material {
public:
    explicit Material(std::string name = "Material", std::string mainColorProperty = "_Color",
                      const Color& mainColor = Colors::White);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool HasProperty(std::string_view name) const;
    // Black (0, 0, 0, 0) for a property the material does not have.
    Color GetColor(std::string_view name) const;
    // Adds the property when it is missing.
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    // The property drawing takes the surface colour from.
    const std::string& MainColorProperty() const { return _mainProperty; }
    void SetMainColorProperty(std::string name) {
        _mainProperty = std::move(name);
        ++_revision;
    }
    Color MainColor() const { return GetColor(_mainProperty); }
    void SetMainColor(const Color& c) { SetColor(_mainProperty, c); }

    // An independent copy (what a renderer makes for its own material).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    // Rises with every change of a property, so drawing can keep what it lit until then.
    std::uint64_t Revision() const { return _revision; }

private:
    std::string _name;
    std::string _mainProperty;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::uint64_t _revision = 0;
};

} // namespace Engine
