/*
 * Builds a stage scene in the current engine runtime, runs its clock and draws one frame without a
 * window. DrawStage makes the board model, sets up camera, light, background and board view around
 * it, and leaves the frame in the render system. RenderStage then saves that same frame, so the
 * drawing must succeed first and both steps must use the same runtime. ParseRenderSize is
 * independent of the scene.
 */
#include "tools/stage/StageRenderer.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/stage/BackgroundView.h"
#include "ingame/board/BoardArea.h"
#include "ingame/board/PuzzleBoardVM.h"

namespace StageTool {

namespace {

// The whole text must be a number from 16 to 4096; "540px" fails at the p, and `value` is then
// left unchanged.
bool ParseSide(const std::string& text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 16 || v > 4096)
        return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

bool ParseRenderSize(const std::string& text, RenderSize& size) {
    // Splits at the first x, so "540x960x2" leaves "960x2" as the height, which is refused.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    // Parsed into a local first, so a good width with a bad height does not leave `size` half
    // changed.
    RenderSize parsed;
    if (!ParseSide(text.substr(0, x), parsed.Width) || !ParseSide(text.substr(x + 1), parsed.Height))
        return false;
    size = parsed;
    return true;
}

bool DrawStage(const StageSolver::BoardFactory& makeBoard, const RenderSize& size, float seconds,
               std::string& error) {
    auto model = makeBoard();
    // Checked before anything is created, so a bad board adds no objects to the runtime. The
    // model's own reason is preferred when it has one.
    if (!model || !model->IsPlayable()) {
        error = model && model->Error ? *model->Error : "the board cannot be built";
        return false;
    }
    auto& runtime = Engine::Runtime::Current();
    auto& render = runtime.GetSystem<Engine::RenderSystem>();
    render.AttachBackend(Engine::CreateHeadlessBackend({size.Width, size.Height, "stage", false}));

    // Looking straight down, as the stage scene does; the board frames it from its camera row.
    auto* camObj = Engine::GameObject::Create("Main Camera");
    camObj->GetTransform().SetEulerAngles({90, 0, 0});
    auto* camera = camObj->AddComponent<Engine::Camera>();
    camera->Orthographic = true;
    auto* lightObj = Engine::GameObject::Create("Light");
    lightObj->GetTransform().SetRotation(Engine::LookRotation(glm::normalize(glm::vec3(-0.4f, -1.0f, 0.3f))));
    lightObj->AddComponent<Engine::Light>();

    auto* background = ProjectName::InGame::Misc::BackgroundView::Create(*camera);
    background->ShowBoard(ProjectName::InGame::BoardArea::Of(*model));
    auto* board = Engine::GameObject::Create("Board")->AddComponent<ProjectName::InGame::PuzzleBoardVM>();
    board->Init(model, true);
    // Starts the objects and places the rails, then lets the clock run.
    constexpr float kStep = 1.0f / 60.0f;
    runtime.Tick(kStep);
    // Counting starts at one step because the tick above has already run. Zero seconds therefore
    // still gives one tick, and 0.04 seconds gives three.
    for (float t = kStep; t < seconds; t += kStep)
        runtime.Tick(kStep);
    if (!render.DrawFrame()) {
        error = "the frame could not be drawn";
        return false;
    }
    return true;
}

bool RenderStage(const StageSolver::BoardFactory& makeBoard, const std::filesystem::path& png,
                 const RenderSize& size, std::string& error) {
    // Zero seconds draws the board just after its first tick, close to its starting state.
    if (!DrawStage(makeBoard, size, 0.0f, error))
        return false;
    if (!Engine::Runtime::Current().GetSystem<Engine::RenderSystem>().SavePng(png)) {
        error = "the frame could not be saved to " + png.string();
        return false;
    }
    return true;
}

} // namespace StageTool
