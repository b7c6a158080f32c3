#pragma once

#include "sdk/core/CallLog.h"
#include "sdk/platform/IAudioOutput.h"

namespace Sdk {

// Keeps the volumes and the pause state it was given, so tests can read what was heard.
class SimulatedAudioOutput final : public IAudioOutput {
public:
    using Interface = IAudioOutput;

    void SetBgmVolume(float volume) override;
    void SetSeVolume(float volume) override;
    void PauseBgm() override;
    void UnpauseBgm() override;

    float BgmVolume() const { return _bgm; }
    float SeVolume() const { return _se; }
    bool IsBgmPaused() const { return _paused; }
    const CallLog& Log() const { return _log; }

private:
    float _bgm = 1.0f;
    float _se = 1.0f;
    bool _paused = false;
    CallLog _log{"Sdk.Audio"};
};

} // namespace Sdk
