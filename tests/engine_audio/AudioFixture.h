#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/engine_audio/WavFile.h"
#include "tests/support/Harness.h"

// A runtime on the frame-clock output (no device: ALSOFT_DRIVERS=null before the first open) with a temporary
// assets folder the test writes its clips into.
class AudioTest : public ::testing::Test {
protected:
    struct NullOutput {
        NullOutput() { setenv("ALSOFT_DRIVERS", "null", 1); }
    };

    AudioTest() : _assets(TestSupport::MakeTempDir("kel-audio")) {
        H.Runtime().GetResources().SetAssetsRoot(_assets);
    }
    ~AudioTest() override {
        std::error_code ec;
        std::filesystem::remove_all(_assets, ec);
    }

    Engine::AudioSystem& Audio() { return H.Runtime().GetSystem<Engine::AudioSystem>(); }
    const std::filesystem::path& Assets() const { return _assets; }

    // Writes assets/<path>.wav and loads it through the clip cache.
    std::shared_ptr<Engine::AudioClip> Clip(const std::string& path, double seconds, WavFormat format = {}) {
        WriteWav(_assets / (path + ".wav"), format, static_cast<int>(seconds * format.Rate));
        return Audio().LoadClip(path);
    }
    Engine::AudioSource* Source(const std::string& name = "Speaker") {
        return Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
    }

    NullOutput _null;
    TestSupport::Harness H;

private:
    std::filesystem::path _assets;
};
