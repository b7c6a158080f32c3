// Planning one tap on the largest board the layout allows (10 x 14 cells, 30 balls, 40 ropes with rails,
// 10 bombs) against the same number of raw ray and sphere tests on the same colliders, with no game logic.
// The tapped ball climbs a staircase of 20 diagonal ropes on still rails; every other object (20 sliding
// ropes, 10 sliding bombs, 29 balls) sits off its path.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/LargestBoard.h"
#include "bench/RatioReporter.h"
#include "data/master/game/StageCameraDAO.h"
#include "data/master/game/StageContentDAO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/piece/FlightPlanner.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"

using namespace ProjectName::InGame;

namespace {

// The engine runtime and headless board that one benchmark runs on; each of the two builds its
// own. Runtime is the first member, so it exists before the constructor body builds the board and
// is destroyed last. View and Tapped are plain pointers that this struct does not delete.
struct Board {
    Engine::Runtime Runtime;
    PuzzleBoardVM* View = nullptr;
    PieceVM* Tapped = nullptr;

    Board() {
        Engine::Log::SetEnabled(false);
        FlightSettings settings;
        for (auto& s : settings.MoveSpeeds)
            s = 14.0f;
        using namespace Shared::Database::Game;
        std::vector<PuzzleBoardModel::ContentRow> rows;
        for (const auto& r : LargestBoard::Cells()) {
            auto row = std::make_shared<StageContentDTO>();
            // The row type has ten named columns instead of an array, so their addresses are
            // listed in order for the loop to fill column i from cell i.
            std::string* cols[] = {&row->Col1, &row->Col2, &row->Col3, &row->Col4, &row->Col5,
                                   &row->Col6, &row->Col7, &row->Col8, &row->Col9, &row->Col10};
            for (size_t i = 0; i < 10; ++i)
                *cols[i] = r[i];
            rows.push_back(row);
        }
        auto model = std::make_shared<PuzzleBoardModel>(rows, std::make_shared<StageCameraDTO>(),
                                                        std::vector<PuzzleBoardModel::TutorialRow>{}, nullptr,
                                                        nullptr, settings);
        // A board that failed to load or lost objects would be quicker to plan and make the
        // figures meaningless, so the run stops here. The text "counts" appears when the model
        // reports no error of its own but a number is off.
        if (!model->IsPlayable() || model->Pieces.size() != LargestBoard::Balls ||
            model->Ropes.size() != LargestBoard::Ropes || model->Bombs.size() != LargestBoard::Bombs)
            throw std::runtime_error("bench board is not the largest board: " +
                                     model->Error.value_or("counts"));
        View = HeadlessBoard::Build(model);
        // The tapped ball is found by its exact position, the origin, which is the bottom-left
        // cell. Reset and Plan dereference Tapped, so a ball has to stand there.
        for (auto* p : View->Pieces())
            if (p->GetModel()->Position() == glm::vec3(0.0f))
                Tapped = p;
    }

    // Back to the state before the tap, so every iteration plans the same path.
    void Reset() {
        auto& m = *Tapped->GetModel();
        m.SetPosition(m.CellPosition());
        m.SetRotation(glm::vec3(0.0f, 0.0f, 1.0f));
        m.ResetBoundCount();
        Tapped->GetGameObject().SetLayer(0);
        for (auto* rope : View->Ropes())
            rope->GetModel()->MoveQueCount = 0;
    }

    FlightPlan Plan() {
        // Resetting is part of what PlanOneTap times.
        Reset();
        return FlightPlanner::Plan(Tapped->GetGameObject(), *Tapped->GetModel(), Tapped->BallScale(), 0.25);
    }
};

void PlanOneTap(benchmark::State& state) {
    Board board;
    // One plan ahead of the loop supplies the counters; they hold for the timed plans too, as each
    // starts from the same state.
    auto plan = board.Plan();
    for (auto _ : state) {
        auto p = board.Plan();
        benchmark::DoNotOptimize(p.Segments.data());
    }
    state.counters["bounces"] = plan.BounceCount();
    state.counters["rays"] = plan.RayCasts;
    state.counters["spheres"] = plan.SphereTests;
}

void RawTests(benchmark::State& state) {
    Board board;
    auto plan = board.Plan();
    auto& physics = Engine::Runtime::Current().GetSystem<Engine::PhysicsSystem>();
    const auto colliders = physics.Colliders(); // the ones the ray casts test
    std::vector<Engine::Ray> rays;
    // One ray per flight segment, with a unit direction. The segments must have some length, since
    // normalizing a zero vector gives no direction.
    for (const auto& s : plan.Segments)
        rays.push_back({s.From, glm::normalize(s.To - s.From)});
    auto* sphereTarget = board.View->Ropes()[0]->_ropeCollider.Get();
    for (auto _ : state) {
        int found = 0;
        Engine::ShapeHit hit;
        // A ray cast of the plan is repeated against every collider, so 3 casts over 80 colliders
        // make 240 tests. The index wraps around the segments: with 21 rays, cast 25 uses ray 4.
        for (int i = 0; i < plan.RayCasts; ++i) {
            const auto& ray = rays[static_cast<size_t>(i) % rays.size()];
            for (auto* c : colliders)
                found += c->Raycast(ray, FlightPlanner::RayLength, hit) ? 1 : 0;
        }
        // A sphere test concerns a single collider, so there is no inner loop; the first rope
        // stands in for whichever was tested.
        for (int i = 0; i < plan.SphereTests; ++i) {
            const auto& ray = rays[static_cast<size_t>(i) % rays.size()];
            found += sphereTarget->SphereCast(ray, 0.375f, FlightPlanner::RayLength, hit) ? 1 : 0;
        }
        // Using the hit count keeps the compiler from dropping the tests.
        benchmark::DoNotOptimize(found);
    }
    state.counters["colliders"] = static_cast<double>(colliders.size());
}

BENCHMARK(PlanOneTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawTests)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // No target is passed, so the ratio is printed without a verdict.
    return RunWithRatio(argc, argv, "PlanOneTap", "RawTests");
}
