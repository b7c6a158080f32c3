// The stage scene on the largest board the layout allows, with its HUD, at 1080 x 1920 in the headless
// software renderer.
// (a) One frame of the game (update and drawing) against the limit: the same draw calls, pre-built, sent
//     straight to SDL_RenderGeometry. Target: at most 1.5x.
// (b) The heap in use after 200 loads of the stage scene against after the first load. Target: at most
//     1.05x (no growth).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <optional>

#include "bench/FrameReplay.h"
#include "bench/RatioReporter.h"
#include "bench/scene/StageGame.h"
#include "engine/ui/UiSystem.h"

namespace {

// SDL's own allocations, counted through its memory hooks (the rasteriser's per-triangle scratch shows here).
struct SdlAllocations {
    static std::atomic<long>& Count() {
        static std::atomic<long> count{0};
        return count;
    }
    static void* Malloc(size_t n) {
        ++Count();
        return std::malloc(n);
    }
    static void* Calloc(size_t n, size_t size) {
        ++Count();
        return std::calloc(n, size);
    }
    static void* Realloc(void* p, size_t n) {
        ++Count();
        return std::realloc(p, n);
    }
    static void Install() { SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, std::free); }
};

BenchFolder& Folder() {
    static BenchFolder folder("kel-bench-scene");
    return folder;
}

// One booted game shared by the frame benchmarks, ended before the heap is measured.
std::optional<StageGame>& GameSlot() {
    static std::optional<StageGame> game;
    return game;
}
StageGame& Game() {
    auto& slot = GameSlot();
    if (!slot)
        slot.emplace(Folder());
    return *slot;
}

// The frame's draw calls, recorded once and replayed.
struct Replay : FrameReplay {
    size_t Triangles3d = 0;
    explicit Replay(StageGame& game)
        : FrameReplay(game.Runtime(), game.Render()), Triangles3d(game.Render().LastTriangleCount()) {}
};

void StageFrame(benchmark::State& state) {
    auto& game = Game();
    const long before = SdlAllocations::Count();
    for (auto _ : state)
        game.Tick();
    state.counters["sdl_allocs_per_frame"] = static_cast<double>(SdlAllocations::Count() - before) /
                                             static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    Replay replay(game);
    state.counters["triangles_3d"] = static_cast<double>(replay.Triangles3d);
    state.counters["triangles_ui"] = static_cast<double>(replay.UiTriangles());
}

void PrebuiltDrawCalls(benchmark::State& state) {
    auto& game = Game();
    Replay replay(game);
    SDL_Renderer* r = game.Render().Backend()->Renderer();
    for (auto _ : state)
        replay.Draw(r);
    state.counters["triangles_3d"] = static_cast<double>(replay.Triangles3d);
    state.counters["batches"] = static_cast<double>(replay.Batches.size());
}

BENCHMARK(StageFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(PrebuiltDrawCalls)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// A game of its own, booted after the frame benchmarks: the heap after its first load, then after 199 more.
double HeapGrowth() {
    BenchFolder folder("kel-bench-scene-heap");
    StageGame game(folder);
    malloc_trim(0);
    const size_t first = HeapInUse();
    for (int i = 1; i < 200; ++i)
        game.Reload();
    malloc_trim(0);
    const size_t last = HeapInUse();
    std::printf("heap in use: %.1f MB after the first load, %.1f MB after 200 loads\n",
                static_cast<double>(first) / 1e6, static_cast<double>(last) / 1e6);
    return first > 0 ? static_cast<double>(last) / static_cast<double>(first) : 0.0;
}

} // namespace

int main(int argc, char** argv) {
    SdlAllocations::Install();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio("StageFrame", "PrebuiltDrawCalls", 1.5);
    GameSlot().reset();
    PrintRatio("heap after 200 loads", "heap after the first load", HeapGrowth(), 1.05);
    benchmark::Shutdown();
    return 0;
}
