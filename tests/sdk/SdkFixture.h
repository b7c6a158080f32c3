#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "sdk/Services.h"
#include "tests/support/Harness.h"

namespace SdkTest {

// A fresh engine on a virtual clock (one frame = 0.1 s, so delays read as whole frames) and fresh services.
class SdkFixture : public ::testing::Test {
protected:
    SdkFixture() : h(0.1f) { Sdk::Services::Reset(); }
    ~SdkFixture() override { Sdk::Services::Reset(); }

    TestSupport::Harness h;
    // Owner of the callbacks a test passes; kill it to play a screen that has gone.
    std::unique_ptr<Engine::LifeOwner> owner = std::make_unique<Engine::LifeOwner>();
    Engine::LifeRef Owner() const { return owner->Ref(); }
    // What arrived, in order.
    std::vector<std::string> got;
};

} // namespace SdkTest
