#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/web/WebSystem.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackHost.h"

// A runtime, a loopback host serving a temporary folder, and a frame pump that paces frames on the wall
// clock (transfers and their time-outs run in real time).
class WebTest : public ::testing::Test {
protected:
    WebTest() : Root(TestSupport::MakeTempDir("kel-web")), Host(Root) {}
    ~WebTest() override {
        std::error_code ec;
        std::filesystem::remove_all(Root, ec);
    }

    Engine::WebSystem& Web() { return H.Runtime().GetSystem<Engine::WebSystem>(); }

    void WriteFile(const std::string& relative, const std::string& content) {
        std::filesystem::create_directories((Root / relative).parent_path());
        std::ofstream(Root / relative, std::ios::binary) << content;
    }

    // Ticks frames until pred holds or realSeconds pass; returns whether it held.
    template <typename P> bool Pump(P pred, double realSeconds = 10.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            H.RunFrames(1);
            ++Frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool PumpUntilDone(const Engine::WebRequestPtr& r) {
        return Pump([&] { return r->IsDone(); });
    }
    void PumpFor(double realSeconds) {
        Pump([] { return false; }, realSeconds);
    }

    std::filesystem::path Root;
    TestSupport::LoopbackHost Host;
    TestSupport::Harness H;
    long long Frames = 0;
};
