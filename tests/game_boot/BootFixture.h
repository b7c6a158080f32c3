#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/Harness.h"
#include "tests/support/LoopbackHost.h"

namespace Shared::UI {
class ErrorPanel;
}
namespace ProjectName::Loading {
class LoadingSceneVM;
}

namespace BootTest {

// Starts of the real game on one data folder, each with a fresh engine, fresh singletons and fresh device
// stand-ins, against a loopback host serving master data packed from (editable) copies of the sources.
class BootFixture : public ::testing::Test {
protected:
    BootFixture();
    ~BootFixture() override;

    // Ends any current run and starts the game in its boot scene (the first frame has run). `prepare` runs
    // on the fresh engine before the scene loads (scripting the stand-ins).
    void Launch(const std::function<void()>& prepare = {});
    // Frames until pred holds, or `seconds` of wall-clock time pass (web answers arrive in real time).
    bool RunUntil(const std::function<bool()>& pred, double seconds = 30.0);
    // Launches and runs until the boot routed on or stopped on a panel.
    void Boot(const std::function<void()>& prepare = {});
    // Ends the run, keeping the data folder.
    void Shutdown();

    ProjectName::Loading::LoadingSceneVM* VM();
    bool BootFinished();
    // The error panel when it is showing.
    Shared::UI::ErrorPanel* ShownErrorPanel();
    std::string PanelTitle();
    std::string PanelText();
    void EditSource(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& change);
    // Packs the sources into the host folder.
    void Publish();
    // A new released game-master version, so the next start downloads the edited sources.
    void ReleaseNextGameMaster();

    TestSupport::Harness& H() { return *_harness; }
    std::filesystem::path _work;
    std::filesystem::path _dataDir;
    std::filesystem::path _assetsDir;
    std::string AppVersion = "1.0.0";
    int _released = 1;
    std::unique_ptr<TestSupport::LoopbackHost> _host;
    std::unique_ptr<TestSupport::Harness> _harness;
};

} // namespace BootTest
