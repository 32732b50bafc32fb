#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "src/frame/AudioData.h"

namespace Core {
class ApplicationSettingManager;
}

namespace Core::Audio {

// The scene's sound effects and music: a random variant per effect, and a playlist per theme that moves on to the
// next track whenever one ends.
class AudioSystem : public Engine::Component {
public:
    // The scene builder wires the asset and the two sources, as the editor would.
    void SetEditorFields(AudioData audioData, Engine::AudioSource* soundsSource, Engine::AudioSource* themeSource);
    void Constructor(ApplicationSettingManager& applicationSettingManager);

    // Plays only while sound is switched on.
    void PlaySound(Sound sound);
    // Plays regardless of the sound switch; the music is not touched.
    void PlaySoundWithMusicFading(Sound sound);
    // The same theme again skips to its next track; another theme starts at its first.
    void PlayMusic(Theme music);
    // A duration of 0 unmutes at once; otherwise the volume fades to 1 first.
    void SetThemeOn(float duration = 0.0f);
    // Stops running fades, then mutes at once or after fading the volume to 0.
    void SetThemeOff(float duration = 0.0f);
    bool IsMuteTheme() const;

    // Throw when the asset has no entry (or no clip) for the value.
    std::shared_ptr<Engine::AudioClip> GetMusicClip(Theme theme);
    std::shared_ptr<Engine::AudioClip> GetAudioClip(Sound sound) const;
    void DetectEndAudio();

    Theme CurrentTheme() const { return _currentTheme; }
    int CurrentIndex() const { return _currIndex; }

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> WatchEndOfTrack();
    Engine::Task<void> FadeTheme(float target, float duration, bool muteAtEnd,
                                 std::shared_ptr<Engine::CancellationTokenSource> fade);
    Engine::AudioSource& ThemeSource() const;

    AudioData _audioData;
    Engine::WeakRef<Engine::AudioSource> _soundsSource;
    Engine::WeakRef<Engine::AudioSource> _themeSource;
    ApplicationSettingManager* _applicationSettingManager = nullptr;
    Theme _currentTheme{};
    int _currIndex = 0;
    std::shared_ptr<Engine::AudioClip> _currentClip;
    std::shared_ptr<Engine::CancellationTokenSource> _cancellationToken;
    std::vector<std::shared_ptr<Engine::CancellationTokenSource>> _fades;
};

}  // namespace Core::Audio
