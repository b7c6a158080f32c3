#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

constexpr int PooledVoices = 32;

// "SE/se_btn_click" -> "SE/se_btn_click.wav"; a path whose last segment has an extension stays as it is.
std::string ClipFilePath(std::string_view resourcePath) {
    std::string path(resourcePath);
    auto slash = path.rfind('/');
    auto leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    if (leaf.find('.') == std::string::npos)
        path += ".wav";
    return path;
}

} // namespace

AudioSystem::AudioSystem()
    : _device(std::make_unique<AudioDevice>()),
      _voices(std::make_unique<VoicePool>(_device->Output() == AudioOutput::None ? 0 : PooledVoices)) {
    // Made while the app is in the background: start held, as the pause notice has already gone out.
    if (Runtime::HasCurrent() && Runtime::Current().App().IsPaused())
        _device->SetPaused(true);
}

AudioSystem::~AudioSystem() {
    // Sources and buffers go before the context that owns them.
    _fades.clear();
    _voices.reset();
    _clips.clear();
    _device.reset();
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view resourcePath) {
    if (!HasOutput() || resourcePath.empty())
        return nullptr;
    const std::string path = ClipFilePath(resourcePath);
    if (auto it = _clips.find(path); it != _clips.end())
        return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Runtime::Current().GetResources().ResolveAsset(path)) {
        if (std::filesystem::is_regular_file(*file))
            clip = AudioClip::LoadWav(*file, std::filesystem::path(path).stem().string(), _device->Life());
        else
            Log::Warning("audio: no clip at " + path);
    }
    _clips.emplace(path, clip);
    return clip;
}

size_t AudioSystem::CachedClipCount() const {
    return static_cast<size_t>(
        std::count_if(_clips.begin(), _clips.end(), [](auto& e) { return e.second != nullptr; }));
}

void AudioSystem::ClearClipCache() {
    _clips.clear();
}

AudioFadeHandle AudioSystem::StartFade(AudioSource& target, float to, double seconds,
                                       std::function<void()> onComplete) {
    auto fade = std::make_shared<AudioFadeState>();
    fade->Target = RefOf(&target);
    fade->From = target.Volume();
    fade->To = to;
    fade->Duration = seconds;
    fade->OnComplete = std::move(onComplete);
    _fades.push_back(fade);
    return AudioFadeHandle(fade);
}

void AudioSystem::AdvanceFades(double dt) {
    // Completions may start or kill fades: new ones join after this pass, dead ones are swept at the end.
    const size_t count = _fades.size();
    for (size_t i = 0; i < count; ++i) {
        auto fade = _fades[i];
        if (fade->Dead)
            continue;
        AudioSource* target = fade->Target.Get();
        if (!target) {
            fade->Dead = true; // its source has gone, and with it the reason to complete
            continue;
        }
        fade->Elapsed += dt;
        const double t = fade->Duration > 0 ? std::min(1.0, fade->Elapsed / fade->Duration) : 1.0;
        target->SetVolume(fade->From + static_cast<float>(t) * (fade->To - fade->From));
        if (t >= 1.0) {
            fade->Dead = true;
            if (auto done = std::exchange(fade->OnComplete, nullptr))
                done();
        }
    }
    std::erase_if(_fades, [](auto& f) { return f->Dead; });
}

void AudioSystem::Update() {
    if (_device->Paused())
        return;
    const double dt = Runtime::Current().GetTime().UnscaledDeltaTime;
    AdvanceFades(dt);
    _device->Advance(dt);
    _voices->Reclaim();
}

void AudioSystem::OnPause(bool paused) {
    _device->SetPaused(paused);
}

} // namespace Engine
