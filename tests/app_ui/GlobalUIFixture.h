#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/popup/PopupManager.h"
#include "app/ui/ErrorPanel.h"
#include "app/ui/GlobalUI.h"
#include "app/ui/GlobalUIBuilder.h"
#include "app/ui/Interlude.h"
#include "app/ui/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/Harness.h"

namespace UiTest {

// A boot scene holding the kept UI root, with the app's popup templates registered.
class GlobalUIFixture : public ::testing::Test {
protected:
    explicit GlobalUIFixture() {
        h.Runtime().App().SetScreenSize(640, 1136);
        h.Runtime().GetSystem<Engine::UiSystem>();
        GlobalUIBuilder::RegisterTemplates(h.Runtime());
        h.LoadScene("Boot", [](Engine::Scene&) { GlobalUIBuilder::Build(); });
    }

    GlobalUI& Ui() { return *GlobalUI::I(); }
    PopupManager& Popups() { return *Ui().Popup(); }
    // A player's tap on an object: down next frame, up the one after, then a frame to react.
    void Tap(Engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(h.Runtime().GetSystem<Engine::EventSystem>().TapObject(*target));
        h.RunFrames(3);
    }
    template <typename W> void Tap(const Engine::WeakRef<W>& widget) {
        ASSERT_NE(widget.Get(), nullptr);
        Tap(&widget.Get()->GetGameObject());
    }

    TestSupport::Harness h;
};

} // namespace UiTest
