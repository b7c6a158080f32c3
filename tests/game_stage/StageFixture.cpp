/*
 * Boots the game into a stage and plays it through the event system, looking up scene objects anew
 * on each call because a stage change replaces them. ClearByTaps repeats TapSolvingBall, which
 * goes through TapBallEndingIn to FindBall; that asks Ahead for each movable ball's likely end and
 * takes the first that fits. The game moves on only while the harness runs frames, so taps are
 * followed by a few frames and waits run the game until a condition holds. Master data must be
 * changed before the boot that is to use it.
 */
#include "tests/game_stage/StageFixture.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/stage/InGameSceneVM.h"
#include "game/stage/InGameUIVM.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/flight/FlightPlan.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/wallet/WalletService.h"

namespace StageTest {

using namespace ProjectName::InGame;

void StageFixture::BootToStage(const std::function<void()>& prepare) {
    Boot(prepare);
    ASSERT_TRUE(WaitForStage(1)) << "the boot did not reach stage 1; scene " << ActiveScene();
}

// The scene can be found before it has started or has a model, so these are checked before the
// count is read. Matching the count keeps a scene of another stage from passing; a timeout gives
// false.
bool StageFixture::WaitForStage(int stageCount, double seconds) {
    return H().RunUntil(
        [&] {
            auto* scene = Scene();
            return scene && scene->IsStarted() && scene->GetModel() &&
                   scene->GetModel()->StageTotalCount() == stageCount;
        },
        seconds);
}

// A scene that is being destroyed can still be found, so it is treated as absent.
InGameSceneVM* StageFixture::Scene() {
    auto* vm = H().Scenes().FindFirstObjectOfType<InGameSceneVM>();
    return vm && !vm->IsDestroying() ? vm : nullptr;
}

InGameUIVM* StageFixture::Hud() {
    auto* scene = Scene();
    return scene ? scene->_ui.Get() : nullptr;
}

PuzzleBoardVM* StageFixture::Board() {
    return H().Scenes().FindFirstObjectOfType<PuzzleBoardVM>();
}

int StageFixture::StageCount() {
    return NormalStageService::I().TotalCount();
}

std::string StageFixture::ActiveScene() {
    auto* scene = H().Scenes().GetActiveScene();
    return scene ? scene->Name() : "";
}

int StageFixture::Coins() {
    return WalletService::I().Coin.Value();
}

// Sets the number in rows whose keyword matches. An unknown key changes no row and raises no
// error.
void StageFixture::SetParameter(const std::string& key, double value) {
    EditSource("game/parameter.json", [&](nlohmann::ordered_json& d) {
        for (auto& row : d["parameter"])
            if (row["keyword"] == key)
                row["number"] = value;
    });
    Publish();
}

void StageFixture::Wait(double seconds) {
    H().RunSeconds(seconds);
}

namespace {
// Where a ball's flight would end, seen from the first collider straight ahead (ropes, which bend the
// path, count as "don't know"). Read-only: the planner itself changes the board as it plans.
std::optional<FlightEnd> Ahead(PieceVM& piece) {
    // The ball root can be turned apart from its piece, so its heading is preferred. Height is
    // dropped to keep the ray level.
    auto* root = piece._ballRoot.Get();
    glm::vec3 d = root ? root->GetTransform().Forward() : piece.GetTransform().Forward();
    d.y = 0.0f;
    // A heading that points straight up or down has almost no length left, and normalizing it
    // would give no usable direction.
    if (glm::length(d) < 1e-4f)
        return std::nullopt;
    Engine::RaycastQuery query;
    query.Origin = piece.GetTransform().Position();
    query.Direction = glm::normalize(d);
    auto hits = Engine::Runtime::Current().GetSystem<Engine::PhysicsSystem>().RaycastAll(query);
    // The first hit outside the piece decides, which relies on the hits coming nearest first.
    for (const auto& hit : hits) {
        Engine::Transform* t = &hit.Owner().GetTransform();
        bool own = false;
        // The ray starts at the piece, so it may meet the piece's own colliders, which can sit on
        // child objects; climbing the parents finds them.
        for (auto* up = t; up; up = up->Parent())
            own = own || &up->GetGameObject() == &piece.GetGameObject();
        if (own)
            continue;
        for (auto* up = t; up; up = up->Parent()) {
            auto& go = up->GetGameObject();
            if (go.GetComponent<PieceVM>())
                return FlightEnd::BallStrike;
            if (go.GetComponent<BombVM>())
                return FlightEnd::BombStrike;
            if (go.GetComponent<RopeVM>())
                return std::nullopt;
        }
        // Something that is no ball, bomb or rope blocks the view, so nothing is claimed about
        // what lies behind it.
        return std::nullopt;
    }
    return FlightEnd::FlyOff;
}

// Takes the first match in board order. A ball whose end is unknown is passed over and never
// reaches the wanted test.
template <typename F> PieceVM* FindBall(PuzzleBoardVM& board, F&& wanted) {
    for (auto* piece : board.Pieces()) {
        if (!piece || !piece->GetModel() || !piece->GetModel()->CanMove())
            continue;
        if (auto end = Ahead(*piece); end && wanted(*end))
            return piece;
    }
    return nullptr;
}
} // namespace

bool StageFixture::TapBallEndingIn(int flightEnd) {
    auto* board = Board();
    auto* ball =
        board ? FindBall(*board, [&](FlightEnd end) { return static_cast<int>(end) == flightEnd; }) : nullptr;
    if (!ball)
        return false;
    auto& events = H().Runtime().GetSystem<Engine::EventSystem>();
    // A ball that was found but whose tap didn't go through also gives false.
    if (!events.TapObject(ball->GetGameObject()))
        return false;
    H().RunFrames(3);
    return true;
}

bool StageFixture::TapSolvingBall() {
    return TapBallEndingIn(static_cast<int>(FlightEnd::FlyOff));
}

bool StageFixture::ClearByTaps() {
    // Waiting turns count towards the 64 as well, so a board that never clears ends in false
    // instead of looping forever.
    for (int taps = 0; taps < 64; ++taps) {
        auto* scene = Scene();
        if (!scene)
            return false;
        if (scene->GetModel()->Game->State.CurrentState.Value() == SampleGameEngine::StateType::Clear)
            return true;
        if (!TapSolvingBall()) {
            // Balls in flight or returning: let them land.
            H().RunSeconds(0.25);
            continue;
        }
        H().RunSeconds(0.25);
    }
    return false;
}

void StageFixture::Tap(const std::string& objectPath) {
    auto* object = H().Find(objectPath);
    ASSERT_NE(object, nullptr) << objectPath;
    ASSERT_TRUE(H().Runtime().GetSystem<Engine::EventSystem>().TapObject(*object)) << objectPath;
    H().RunFrames(3);
}

// The name is tried from the popup's root first, so both "Panel/CloseBtn" and a bare name below
// the panel are found.
void StageFixture::TapButtonOf(BasePopup& popup, const std::string& name) {
    auto* found = popup.GetTransform().Find(name);
    if (!found) {
        // Below the panel.
        if (auto* panel = popup.GetTransform().Find("Panel"))
            found = panel->Find(name);
    }
    ASSERT_NE(found, nullptr) << name;
    ASSERT_TRUE(H().Runtime().GetSystem<Engine::EventSystem>().TapObject(found->GetGameObject())) << name;
    H().RunFrames(3);
}

} // namespace StageTest
