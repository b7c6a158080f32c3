#include "tools/stage/StageRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "ingame/board/PuzzleBoardVM.h"

namespace StageTool {

bool RenderStage(const StageSolver::BoardFactory& makeBoard, const std::filesystem::path& png,
                 std::string& error) {
    auto model = makeBoard();
    if (!model || !model->IsPlayable()) {
        error = model && model->Error ? *model->Error : "the board cannot be built";
        return false;
    }
    auto& runtime = Engine::Runtime::Current();
    auto& render = runtime.GetSystem<Engine::RenderSystem>();
    // A phone's portrait frame.
    render.AttachBackend(Engine::CreateHeadlessBackend({540, 960, "stage", false}));

    // Looking straight down; the board frames it from its camera row.
    auto* camObj = Engine::GameObject::Create("Main Camera");
    camObj->GetTransform().SetEulerAngles({90, 0, 0});
    auto* camera = camObj->AddComponent<Engine::Camera>();
    camera->Orthographic = true;
    camera->BackgroundColor = Engine::Color(0.16f, 0.18f, 0.24f, 1.0f);
    auto* lightObj = Engine::GameObject::Create("Light");
    lightObj->GetTransform().SetRotation(Engine::LookRotation(glm::normalize(glm::vec3(-0.4f, -1.0f, 0.3f))));
    lightObj->AddComponent<Engine::Light>();

    auto* board = Engine::GameObject::Create("Board")->AddComponent<ProjectName::InGame::PuzzleBoardVM>();
    board->Init(model, true);
    runtime.Tick(1.0f / 60.0f); // starts the objects and places the rails
    if (!render.DrawFrame() || !render.SavePng(png)) {
        error = "the frame could not be drawn or saved to " + png.string();
        return false;
    }
    return true;
}

} // namespace StageTool
