/*
 * Shows what lies behind the stage: the camera's clear colour and, for the playing area, a flat
 * plate, cell lines and an edge frame. SetPattern and ShowBoard work in either order, because both
 * call Recolour, which tints whatever parts exist from the current pattern. The board parts are
 * created on the first ShowBoard, and later calls reuse them with new meshes. An area's y is used
 * as world z throughout.
 */
#include "game/stage/BackgroundView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FlatShapes.h"
#include "engine/render/MeshRenderer.h"
#include "ingame/board/BoardArea.h"
#include "ingame/board/BoardShapes.h"

namespace ProjectName::InGame::Misc {

namespace {

// Below every piece and rail.
constexpr float kPlateHeight = -0.62f;
// Just outside the outer cells, clear of the pieces in them.
constexpr float kEdgeGap = 0.06f;
constexpr float kEdgeWidth = 0.1f;
constexpr float kLineWidth = 0.03f;
const Engine::Color kEdgeColour{0.62f, 0.68f, 0.78f, 1.0f};

Engine::Color Lighter(const Engine::Color& c, float amount) {
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, 1.0f};
}

// One mesh of the lines between the cells inside the area.
Engine::Mesh CellLines(const BoardArea& area) {
    Engine::Mesh lines;
    const glm::vec2 size = area.Size();
    const glm::vec2 centre = area.Centre();
    // Cell edges lie half-way between cell centres, whole numbers apart.
    for (float x = std::floor(area.Min.x - 0.5f) + 1.5f; x < area.Max.x - 0.05f; x += 1.0f)
        if (x > area.Min.x + 0.05f)
            lines.Append(Engine::FlatShapes::Rect(kLineWidth, size.y, {x, centre.y}));
    // For an area from -0.5 to 2.5 this starts at floor(-1) + 1.5 = 0.5 and adds lines at 0.5 and
    // 1.5. The 0.05 margins drop a line that would fall on the border, even with small rounding
    // errors.
    for (float z = std::floor(area.Min.y - 0.5f) + 1.5f; z < area.Max.y - 0.05f; z += 1.0f)
        if (z > area.Min.y + 0.05f)
            lines.Append(Engine::FlatShapes::Rect(size.x, kLineWidth, {centre.x, z}));
    return lines;
}

void SetMesh(Engine::GameObject* obj, Engine::Mesh mesh) {
    if (auto* filter = obj ? obj->GetComponent<Engine::MeshFilter>() : nullptr)
        filter->SetSharedMesh(std::make_shared<Engine::Mesh>(std::move(mesh)));
}

void SetColour(Engine::GameObject* obj, const Engine::Color& colour) {
    if (auto* renderer = obj ? obj->GetComponent<Engine::MeshRenderer>() : nullptr)
        renderer->GetMaterial().SetMainColor(colour);
}

} // namespace

BackgroundView* BackgroundView::Create(Engine::Camera& camera) {
    auto* view = Engine::GameObject::Create("Background")->AddComponent<BackgroundView>();
    view->_patternRenderer = Engine::RefOf(&camera);
    view->_patternMaterials = {
        {0.16f, 0.20f, 0.28f, 1.0f}, {0.20f, 0.16f, 0.30f, 1.0f}, {0.13f, 0.24f, 0.24f, 1.0f}};
    view->SetPattern(0);
    return view;
}

void BackgroundView::SetPattern(int index) {
    if (_patternMaterials.empty())
        return;
    if (index < 0 || index >= static_cast<int>(_patternMaterials.size())) {
        Engine::Log::Warning("background pattern " + std::to_string(index) + " does not exist; using 0");
        index = 0;
    }
    _current = index;
    if (auto* camera = _patternRenderer.Get())
        camera->BackgroundColor = _patternMaterials[static_cast<std::size_t>(index)];
    Recolour();
}

void BackgroundView::ShowBoard(const BoardArea& area) {
    if (!_board) {
        auto& root = Engine::GameObject::Create("BoardArea", &GetTransform())->GetTransform();
        _board = Engine::RefOf(&root.GetGameObject());
        _plate = Engine::RefOf(BoardShapes::Part("Plate", root, {}, Engine::Colors::White, kPlateHeight));
        _lines = Engine::RefOf(
            BoardShapes::Part("CellLines", root, {}, Engine::Colors::White, kPlateHeight + 0.01f));
        // The heights rise by 0.01 from plate to lines to edge, so the flat parts do not share a
        // plane and flicker. The edge keeps its own colour; Recolour leaves it alone.
        _edge = Engine::RefOf(BoardShapes::Part("Edge", root, {}, kEdgeColour, kPlateHeight + 0.02f));
    }
    // An empty area hides the root and returns early; the old meshes stay until the next area that
    // is not empty.
    _board->SetActive(!area.Empty());
    if (area.Empty())
        return;
    const glm::vec2 size = area.Size();
    const glm::vec2 centre = area.Centre();
    SetMesh(_plate.Get(), Engine::FlatShapes::Rect(size.x, size.y, centre));
    SetMesh(_lines.Get(), CellLines(area));
    Engine::Mesh edge = Engine::FlatShapes::Frame(size.x + 2.0f * (kEdgeGap + kEdgeWidth),
                                                  size.y + 2.0f * (kEdgeGap + kEdgeWidth), kEdgeWidth);
    // The frame is built around the origin, unlike the rectangles, which take a centre, so it is
    // moved here.
    for (auto& v : edge.Vertices) {
        v.x += centre.x;
        v.z += centre.y;
    }
    SetMesh(_edge.Get(), std::move(edge));
    Recolour();
}

void BackgroundView::Recolour() {
    if (_patternMaterials.empty() || _current < 0)
        return;
    const auto& pattern = _patternMaterials[static_cast<std::size_t>(_current)];
    SetColour(_plate.Get(), Lighter(pattern, 0.08f));
    SetColour(_lines.Get(), Lighter(pattern, 0.17f));
}

} // namespace ProjectName::InGame::Misc
