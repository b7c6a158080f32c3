/*
 * Drives an engine runtime by hand, one fixed step per tick, with its saved data in a temporary
 * folder. Virtual time moves only when frames are run; RunUntilWithWeb alone also watches the real
 * clock.
 */
#include "tests/support/Harness.h"

#include <chrono>
#include <thread>

#include "engine/resources/Resources.h"
#include "engine/web/WebSystem.h"

namespace TestSupport {

Harness::Harness(float frameSeconds) : _frame(frameSeconds), _dataDir(MakeTempDir("kel-test")) {
    _runtime = std::make_unique<Engine::Runtime>();
    _runtime->App().PersistentDataPath = _dataDir;
    _runtime->App().AssetsPath = SourceDir() / "assets";
    _runtime->GetResources().SetAssetsRoot(SourceDir() / "assets");
}

Harness::~Harness() {
    // The runtime goes first, so it can no longer use the folder being deleted. The error code
    // keeps a failed removal from throwing out of the destructor.
    _runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void Harness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        _runtime->Tick(_frame);
}

void Harness::RunSeconds(double seconds) {
    // The tiny slack stops rounding in the summed frame times from costing one extra frame.
    double end = _runtime->GetTime().UnscaledTime + seconds - 1e-9;
    while (_runtime->GetTime().UnscaledTime < end)
        _runtime->Tick(_frame);
}

bool Harness::RunUntilWithWeb(const std::function<bool()>& pred, double wallSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        RunFrames(1);
        auto* web = _runtime->FindSystem<Engine::WebSystem>();
        if (web && web->ActiveCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Harness::LoadScene(const std::string& name, Engine::SceneBuilder builder) {
    Scenes().Register(name, std::move(builder));
    Scenes().LoadScene(name);
    RunFrames(1);
}

} // namespace TestSupport
