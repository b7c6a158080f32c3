#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/time/ClockSource.h"
#include "engine/core/WeakRef.h"
#include "tests/data/support/DataFixture.h"

class GlobalUI;
class HeaderVM;
namespace ProjectName::Common {
class ItemAddEffectVM;
}
namespace Engine {
class GameObject;
class RenderSystem;
} // namespace Engine

namespace OutGameUITest {

// A real database with the out-game parameters, the economy services started, and a boot scene holding the
// game's kept UI root with the header bar and the fly-in queue (both initialised, as a scene start does).
class OutGameUIFixture : public DataTest::DataFixture {
protected:
    static constexpr std::int64_t StartTime = 1'800'000'000;

    OutGameUIFixture();
    ~OutGameUIFixture() override;

    // Loads the parameters (the defaults overridden by `params`), starts the services and builds the UI.
    void Start(const std::map<std::string, float>& params = {});
    // Attaches a headless renderer of this size (call before Start for a phone-sized canvas).
    void UseScreen(int width, int height);
    // Draws a frame and saves it as build/screenshots/<name>; returns the file.
    std::filesystem::path Shot(const std::string& name);

    GlobalUI& Ui();
    HeaderVM& Header();
    ProjectName::Common::ItemAddEffectVM& Effects();
    // A player's tap: down, up, then a frame to react.
    void Tap(Engine::GameObject* target);
    template <typename W> void Tap(const Engine::WeakRef<W>& widget) {
        ASSERT_NE(widget.Get(), nullptr);
        Tap(&widget.Get()->GetGameObject());
    }
    // Frames of virtual time, with the game clock moving along.
    void RunSeconds(double seconds);
    // The game clock jumps ahead (a long wait), then one frame runs.
    void Elapse(std::int64_t seconds);

    VirtualClock clock{StartTime};
    Engine::RenderSystem* render = nullptr;
};

} // namespace OutGameUITest
