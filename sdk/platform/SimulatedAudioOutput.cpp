/*
 * Logs each call, then stores the value as given: volumes are not clamped, and pausing sets only a
 * flag, so the volumes survive it.
 */
#include "sdk/platform/SimulatedAudioOutput.h"

namespace Sdk {

void SimulatedAudioOutput::SetBgmVolume(float volume) {
    _log.Add("SetBgmVolume", {LogArg(static_cast<double>(volume))});
    _bgm = volume;
}

void SimulatedAudioOutput::SetSeVolume(float volume) {
    _log.Add("SetSeVolume", {LogArg(static_cast<double>(volume))});
    _se = volume;
}

void SimulatedAudioOutput::PauseBgm() {
    _log.Add("PauseBgm");
    _paused = true;
}

void SimulatedAudioOutput::UnpauseBgm() {
    _log.Add("UnpauseBgm");
    _paused = false;
}

} // namespace Sdk
