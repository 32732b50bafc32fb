#include "src/frame/AudioSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Yield.h"
#include "src/frame/ApplicationSettingManager.h"

namespace Core::Audio {

void AudioSystem::SetEditorFields(AudioData audioData, Engine::AudioSource* soundsSource,
                                  Engine::AudioSource* themeSource) {
    _audioData = std::move(audioData);
    _soundsSource = soundsSource;
    _themeSource = themeSource;
}

void AudioSystem::Constructor(ApplicationSettingManager& applicationSettingManager) {
    _applicationSettingManager = &applicationSettingManager;
}

void AudioSystem::PlaySound(Sound sound) {
    if (_applicationSettingManager->SoundEnable()) PlaySoundWithMusicFading(sound);
}

void AudioSystem::PlaySoundWithMusicFading(Sound sound) {
    auto clip = GetAudioClip(sound);
    auto* source = _soundsSource.Get();
    if (clip && source) source->PlayOneShot(clip);
}

void AudioSystem::PlayMusic(Theme music) {
    if (music == _currentTheme) {
        ++_currIndex;
    } else {
        _currentTheme = music;
        _currIndex = 0;
    }
    _currentClip = GetMusicClip(music);
    Engine::AudioSource& source = ThemeSource();
    source.clip = _currentClip;
    if (!source.clip) return;
    if (_applicationSettingManager->MusicEnable())
        SetThemeOn(0.0f);
    else
        SetThemeOff(0.0f);  // a muted source still plays, so the playlist keeps its place
    source.Play();
    DetectEndAudio();
}

void AudioSystem::SetThemeOn(float duration) {
    if (duration > 0.0f) {
        auto fade = std::make_shared<Engine::CancellationTokenSource>();
        _fades.push_back(fade);
        FadeTheme(1.0f, duration, false, fade).Forget();
        return;
    }
    ThemeSource().SetMute(false);
}

void AudioSystem::SetThemeOff(float duration) {
    for (const auto& fade : _fades) fade->Cancel();
    _fades.clear();
    if (duration > 0.0f) {
        auto fade = std::make_shared<Engine::CancellationTokenSource>();
        _fades.push_back(fade);
        FadeTheme(0.0f, duration, true, fade).Forget();
        return;
    }
    ThemeSource().SetMute(true);
}

bool AudioSystem::IsMuteTheme() const {
    return ThemeSource().mute();
}

std::shared_ptr<Engine::AudioClip> AudioSystem::GetMusicClip(Theme theme) {
    const auto entry = std::ranges::find_if(_audioData.theme, [theme](const ThemeClip& c) { return c.sound == theme; });
    if (entry == _audioData.theme.end() || entry->audioClip.empty())
        throw std::runtime_error("No music for theme " + std::to_string(static_cast<int>(theme)));
    if (_currIndex >= static_cast<int>(entry->audioClip.size())) _currIndex = 0;
    return entry->audioClip[static_cast<std::size_t>(_currIndex)];
}

std::shared_ptr<Engine::AudioClip> AudioSystem::GetAudioClip(Sound sound) const {
    const auto entry =
        std::ranges::find_if(_audioData.soundClips, [sound](const SoundClip& c) { return c.sound == sound; });
    if (entry == _audioData.soundClips.end() || entry->audioClip.empty())
        throw std::runtime_error("No clip for sound " + std::to_string(static_cast<int>(sound)));
    const int variant = Engine::Random::Range(0, static_cast<int>(entry->audioClip.size()));
    return entry->audioClip[static_cast<std::size_t>(variant)];
}

void AudioSystem::DetectEndAudio() {
    WatchEndOfTrack().Forget();
}

// At most one watcher runs: a new one cancels the one before and waits until the next update step, where that
// cancellation has been seen, before it looks at the track. A track that ends at once (zero length, no free channel)
// therefore moves the playlist on by one track per step rather than recursing through PlayMusic on one stack.
// Locals sit at the top of the frame and no awaited value in a condition: GCC 12 mishandles both.
Engine::Task<void> AudioSystem::WatchEndOfTrack() {
    std::shared_ptr<Engine::CancellationTokenSource> mine = std::make_shared<Engine::CancellationTokenSource>();
    const bool hadPrevious = _cancellationToken != nullptr;
    bool waited = true;
    if (hadPrevious) _cancellationToken->Cancel();
    _cancellationToken = mine;
    // The one before sees its cancellation at the next update step. A plain yield, not a wait on a capturing
    // condition: GCC 12 frees such a temporary twice when its await sits in a branch.
    if (hadPrevious) waited = co_await Engine::YieldOrCancelled(mine->Token());
    if (!waited) co_return;
    while (!mine->IsCancellationRequested()) {
        if (!ThemeSource().isPlaying()) {
            PlayMusic(_currentTheme);  // starts the next watcher, which ends this one
            co_return;
        }
        waited = co_await Engine::DelayOrCancelled(1000, Engine::DelayType::Game, mine->Token());
        if (!waited) co_return;
    }
}

Engine::Task<void> AudioSystem::FadeTheme(float target, float duration, bool muteAtEnd,
                                          std::shared_ptr<Engine::CancellationTokenSource> fade) {
    const float start = ThemeSource().volume();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const bool stepped = co_await Engine::YieldOrCancelled(fade->Token());
        if (!stepped) co_return;
        elapsed += Engine::Time::deltaTime();
        ThemeSource().SetVolume(start + (target - start) * std::min(elapsed / duration, 1.0f));
    }
    ThemeSource().SetMute(muteAtEnd);
    std::erase(_fades, fade);
}

void AudioSystem::OnDestroy() {
    if (_cancellationToken) _cancellationToken->Cancel();
    for (const auto& fade : _fades) fade->Cancel();
    _fades.clear();
}

Engine::AudioSource& AudioSystem::ThemeSource() const {
    auto* source = _themeSource.Get();
    if (!source) throw std::logic_error("AudioSystem has no music source");
    return *source;
}

}  // namespace Core::Audio
