// One frame of a board-sized scene in the headless software renderer, against a baseline that submits the
// same triangles, pre-built, straight to SDL_RenderGeometry (no projection, lighting, sorting or UI
// layout); the run ends with the ratio of the two. BM_FrameVersusBaseline also times both interleaved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/FrameReplay.h"
#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedLineRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

using namespace Engine;

namespace {

// 30 balls, 40 ropes and 10 boxes on a 10 x 14 board under a top-down camera, and 30 labelled buttons
// (60 UI elements) over it.
struct BoardScene {
    Runtime World;
    // This reference is bound from World during member initialisation, so World has to stay
    // declared above it.
    RenderSystem& Render = World.GetSystem<RenderSystem>();

    // The whole scene is built and warmed up here, before a benchmark enters its timed loop.
    BoardScene() {
        Render.AttachBackend(CreateHeadlessBackend({540, 960, "bench", false}));
        auto* cam = GameObject::Create("Camera");
        // x 4.5 is the middle of columns 0 to 9 and z 6.5 the middle of rows 0 to 13, so the
        // camera looks straight down at the centre of the board.
        cam->GetTransform().SetPosition({4.5f, 20, 6.5f});
        cam->GetTransform().SetEulerAngles({90, 0, 0});
        auto* c = cam->AddComponent<Camera>();
        c->Orthographic = true;
        c->OrthographicSize = 9.0f;
        GameObject::Create("Light")->AddComponent<Light>()->GetTransform().SetRotation(
            LookRotation(glm::normalize(glm::vec3(0.3f, -1, 0.4f))));

        // Ten balls to a row, with rows two units apart. The integer division happens before the
        // cast: ball 23 gets x = 3 and z = 2 * 2 = 4.
        for (int i = 0; i < 30; ++i) {
            auto* ball =
                Primitives::Create(PrimitiveType::Sphere, "Ball", nullptr, Color(0.9f, 0.3f, 0.2f, 1));
            ball->GetTransform().SetPosition(
                {static_cast<float>(i % 10), 0, static_cast<float>(i / 10) * 2.0f});
            ball->GetTransform().SetLocalScale(glm::vec3(0.75f));
        }
        for (int i = 0; i < 10; ++i) {
            auto* box = Primitives::Create(PrimitiveType::Box, "Bomb", nullptr, Color(0.2f, 0.2f, 0.25f, 1));
            box->GetTransform().SetPosition({static_cast<float>(i), 0, 7.0f});
            box->GetTransform().SetLocalScale(glm::vec3(0.6f));
        }
        // One material shared by all 40 ropes, instead of one for each.
        auto rope = std::make_shared<Material>("Rope", "_Color", Color(0.9f, 0.8f, 0.3f, 1));
        // Four rows of ten from z 9 to z 12, beyond the boxes at z 7: rope 27 lands at x = 7, z =
        // 9 + 2 = 11.
        for (int i = 0; i < 40; ++i) {
            auto* go = GameObject::Create("Rope");
            go->GetTransform().SetPosition(
                {static_cast<float>(i % 10), 0, 9.0f + static_cast<float>(i / 10)});
            auto* line = go->AddComponent<CurvedLineRenderer>();
            line->SetSharedMaterial(rope);
            line->Radius = 0.06f;
            // The points are offsets around the rope's own position. They span 0.9 units, so ropes
            // one unit apart leave a gap of about 0.1 between their end points.
            line->SetPoints({{-0.45f, 0, 0}, {0, 0, 0.15f}, {0.45f, 0, 0}});
            line->Redraw();
        }
        auto* canvas = UiFactory::CreateCanvas("Hud", 0, {540, 960});
        // Three columns and ten rows: button 7 has column 1 and row 2, so it sits at x = -180 +
        // 180 = 0 and y = 420 - 180 = 240. The last row is at y = -390.
        for (int i = 0; i < 30; ++i) {
            glm::vec2 pos{-180.0f + static_cast<float>(i % 3) * 180.0f,
                          420.0f - static_cast<float>(i / 3) * 90.0f};
            UiFactory::CreateButton("Button" + std::to_string(i), &canvas->GetTransform(),
                                    "Stage " + std::to_string(i + 1), {150, 44}, Color(1, 1, 1, 0.85f),
                                    Colors::Black, pos);
        }
        // One tick and one drawn frame run before timing starts, so the cost of first use stays
        // out of the measured loops.
        World.Tick(1.0f / 60.0f);
        Render.DrawFrame(); // glyphs and textures made once
    }
};

// The frame's draw calls, recorded once and replayed.
struct Replay : FrameReplay {
    explicit Replay(BoardScene& scene) : FrameReplay(scene.World, scene.Render) {}
    // Triangles holds three entries for each triangle, so 3000 entries count as 1000; the UI's
    // triangles are counted separately and added.
    size_t TriangleCount() const { return Triangles.size() / 3 + UiTriangles(); }
};

// The loop draws without ticking the world, so it times rendering of an unchanged scene and no
// game update.
void BM_BoardFrame(benchmark::State& state) {
    BoardScene scene;
    for (auto _ : state)
        scene.Render.DrawFrame();
    // The recording is made after the timed loop, just to get the count, so its cost is not in the
    // result.
    state.counters["triangles"] = static_cast<double>(Replay(scene).TriangleCount());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond);

void BM_PrebuiltTriangles(benchmark::State& state) {
    BoardScene scene;
    // Recorded before the loop, so the loop pays for submitting the triangles and not for building
    // them.
    Replay replay(scene);
    SDL_Renderer* r = scene.Render.Backend()->Renderer();
    for (auto _ : state)
        replay.Draw(r);
    state.counters["triangles"] = static_cast<double>(replay.TriangleCount());
}
BENCHMARK(BM_PrebuiltTriangles)->Unit(benchmark::kMillisecond);

// Both, interleaved in one run so the machine's state is the same for each; "ratio" is frame / baseline.
void BM_FrameVersusBaseline(benchmark::State& state) {
    BoardScene scene;
    Replay replay(scene);
    SDL_Renderer* r = scene.Render.Backend()->Renderer();
    using Clock = std::chrono::steady_clock;
    // Sums in seconds over all iterations; the counters below turn them into a ratio and into
    // averages.
    double frame = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.Render.DrawFrame();
        // t1 both ends the frame and starts the baseline, so the two spans meet with no untimed
        // work between them.
        auto t1 = Clock::now();
        replay.Draw(r);
        auto t2 = Clock::now();
        frame += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
    }
    // Guards against dividing by a zero baseline. A frame total of 0.3 s against a baseline of 0.2
    // s gives 1.5.
    state.counters["ratio"] = baseline > 0 ? frame / baseline : 0.0;
    // Seconds to milliseconds per iteration: 0.5 s over 100 iterations is 5 ms.
    state.counters["frame_ms"] = frame * 1000.0 / static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baseline * 1000.0 / static_cast<double>(state.iterations());
}
// The time the library reports for this benchmark covers both passes together; the separate
// figures are in the counters.
BENCHMARK(BM_FrameVersusBaseline)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // These strings must match the names the two benchmarks are registered under. Neither sets a
    // minimum time, so the names carry no suffix.
    return RunWithRatio(argc, argv, "BM_BoardFrame", "BM_PrebuiltTriangles");
}
