/*
 * Builds a working out-game UI for a test and moves it through time. Start merges the given
 * parameters over the defaults, loads them as a database table, starts the wallet, heart and
 * win-streak services, then builds the UI in a boot scene, so it must run before Ui, Header or
 * Effects is used. Frame time and the game clock are separate: RunSeconds moves both together,
 * while Elapse jumps the clock and runs a single frame. Shot draws through the renderer that
 * UseScreen attaches.
 */
#include "tests/outgame_ui/OutGameUIFixture.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/ui/GlobalUI.h"
#include "app/ui/GlobalUIBuilder.h"
#include "data/model/DBModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/KeptOutGameViews.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/heart/HeartService.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/wallet/WalletService.h"
#include "outgame/win_streak/WinStreakService.h"

namespace OutGameUITest {

namespace {

const std::map<std::string, float> DefaultParams{
    {"heart_max", 5},
    {"heart_max_display_count", 5},
    {"heart_recovery_interval", 1800},
    {"heart_recovery_coin", 100},
    {"heart_recovery_by_coin_full", 0},
    {"heart_recovery_first_free", 0},
    {"heart_recovery_first_free_limit_hour", 0},
    {"win_streak_enable", 1},
    {"win_streak_unlock_stage", 1},
};

} // namespace

OutGameUIFixture::OutGameUIFixture() {
    H().Runtime().App().SetScreenSize(640, 1136);
    H().Runtime().GetSystem<Engine::UiSystem>();
    InitDatabase();
}

OutGameUIFixture::~OutGameUIFixture() = default;

void OutGameUIFixture::UseScreen(int width, int height) {
    H().Runtime().App().SetScreenSize(width, height);
    // Points at a system owned by the runtime. It stays null in tests that never call UseScreen.
    render = &H().Runtime().GetSystem<Engine::RenderSystem>();
    render->AttachBackend(Engine::CreateHeadlessBackend({width, height, "outgame", false}));
}

void OutGameUIFixture::Start(const std::map<std::string, float>& params) {
    // Works on a copy, so one test's overrides do not reach the next.
    auto merged = DefaultParams;
    for (const auto& [k, v] : params)
        merged[k] = v;
    // Column names come first, then an empty second row, then the data. The empty row is spelled
    // out as an array because a bare pair of braces would become a JSON null.
    nlohmann::json rows = nlohmann::json::array({{"id", "keyword", "number"}, nlohmann::json::array()});
    int id = 1;
    for (const auto& [k, v] : merged)
        rows.push_back({id++, k, v});
    std::string error;
    // A failed load leaves Start here, before any service is started.
    ASSERT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson({{"parameter", rows}}, error)) << error;
    WalletService::I().Init();
    HeartService::I().Init();
    WinStreakService::I().Init();

    GlobalUIBuilder::RegisterTemplates(H().Runtime());
    KeptOutGameViews::RegisterTemplates(H().Runtime());
    H().LoadScene("Boot", [](Engine::Scene&) { KeptOutGameViews::Attach(*GlobalUIBuilder::Build()); });
    Header().Init();
    Effects().Init();
    H().RunFrames(1);
}

GlobalUI& OutGameUIFixture::Ui() {
    return *GlobalUI::I();
}
HeaderVM& OutGameUIFixture::Header() {
    return *Ui().Header();
}
ProjectName::Common::ItemAddEffectVM& OutGameUIFixture::Effects() {
    return *Ui().ItemAddEffect();
}

void OutGameUIFixture::Tap(Engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(H().Runtime().GetSystem<Engine::EventSystem>().TapObject(*target));
    H().RunFrames(3);
}

void OutGameUIFixture::RunSeconds(double seconds) {
    double start = H().Runtime().GetTime().UnscaledTime;
    std::int64_t clockStart = clock.Now();
    // The tiny margin keeps rounding in the summed frame times from costing an extra frame.
    double end = start + seconds - 1e-9;
    while (H().Runtime().GetTime().UnscaledTime < end) {
        H().RunFrames(1);
        // Set from the start value in whole seconds, so fractions are not lost from frame to
        // frame: a run of 0.5 leaves the clock where it was, and 2.1 moves it by 2.
        clock.Set(clockStart +
                  static_cast<std::int64_t>(std::floor(H().Runtime().GetTime().UnscaledTime - start)));
    }
}

void OutGameUIFixture::Elapse(std::int64_t seconds) {
    // The clock moves first, so that the one frame already sees the new time.
    clock.Advance(seconds);
    H().RunFrames(1);
}

std::filesystem::path OutGameUIFixture::Shot(const std::string& name) {
    const char* bin = std::getenv("KEL_BINARY_DIR");
    auto dir = (bin ? std::filesystem::path(bin) : TestSupport::MakeTempDir("outgame-shots")) / "screenshots";
    std::filesystem::create_directories(dir);
    auto file = dir / name;
    EXPECT_NE(render, nullptr);
    if (render) {
        EXPECT_TRUE(render->DrawFrame());
        EXPECT_TRUE(render->SavePng(file));
    }
    return file;
}

} // namespace OutGameUITest
