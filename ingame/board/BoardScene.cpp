/*
 * Creates the objects for a playable board, with the camera made first so that it exists by the
 * time the board's Init runs.
 */
#include "ingame/board/BoardScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "ingame/board/PuzzleBoardVM.h"

namespace ProjectName::InGame {

PuzzleBoardVM* BuildBoardScene(const std::shared_ptr<PuzzleBoardModel>& model) {
    if (!model || !model->IsPlayable())
        return nullptr;
    // A scene with its own main camera gets no light from here either, so it has to bring one.
    if (!Engine::Camera::Main()) {
        auto* camObj = Engine::GameObject::Create("Main Camera");
        // A pitch of 90 degrees points the camera straight down at the x-z plane the board lies
        // in.
        camObj->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        auto* camera = camObj->AddComponent<Engine::Camera>();
        camera->Orthographic = true;
        camera->BackgroundColor = {0.16f, 0.2f, 0.28f, 1.0f};
        auto* lightObj = Engine::GameObject::Create("Light");
        lightObj->GetTransform().SetRotation(
            Engine::LookRotation(glm::normalize(glm::vec3(-0.4f, -1.0f, 0.3f))));
        lightObj->AddComponent<Engine::Light>();
    }
    auto* root = Engine::GameObject::Create("PuzzleBoard");
    auto* board = root->AddComponent<PuzzleBoardVM>();
    board->Init(model, true);
    return board;
}

} // namespace ProjectName::InGame
