#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenManager.h"
#include "src/board/BoardTemplates.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IViewTemplateHolder.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/ViewPoolConfig.h"
#include "support/TouchScene.h"
#include "tests/src/frame/PrefsFolder.h"

namespace Core::Game::Testing {

// Silent, and keeps the name of every clip started (the stage names each sound's clip by its number).
class RecordingAudioDevice : public Engine::IAudioDevice {
public:
    explicit RecordingAudioDevice(std::vector<std::string>& played) : _played(played) {}
    bool IsSilent() const override { return true; }
    std::unique_ptr<Engine::AudioClip::Payload> Decode(const std::string& path) override {
        return _silent.Decode(path);
    }
    Engine::VoiceId Play(const Engine::AudioClip& clip, float volume, bool loop) override {
        _played.push_back(clip.Name());
        return _silent.Play(clip, volume, loop);
    }
    void SetVolume(Engine::VoiceId voice, float volume) override { _silent.SetVolume(voice, volume); }
    void Stop(Engine::VoiceId voice) override { _silent.Stop(voice); }
    bool IsPlaying(Engine::VoiceId voice) const override { return _silent.IsPlaying(voice); }

private:
    std::vector<std::string>& _played;
    Engine::SilentAudioDevice _silent;
};

// What every board of a test shares: a running scene with a camera and a hint canvas, private preferences, the
// scene's audio with a short clip per sound, and a container that gives unit views their services. Boards made at the
// same time share one stage; it goes with the last of them.
struct BoardStage {
    BoardStage() {
        Engine::AudioDevice::Install(std::make_unique<RecordingAudioDevice>(played));
        auto& sounds = audioObject.AddComponent<Engine::AudioSource>();
        auto& music = audioObject.AddComponent<Engine::AudioSource>();
        audio = &audioObject.AddComponent<Audio::AudioSystem>();
        Audio::AudioData data;
        for (int s = 1; s <= 15; ++s)
            data.soundClips.push_back(
                {static_cast<Audio::Sound>(s), {std::make_shared<Engine::AudioClip>(std::to_string(s), 0.2)}});
        audio->SetEditorFields(std::move(data), &sounds, &music);
        audio->Constructor(settings);
        container->BindInstance(settings);
        container->BindInstance(*audio);
        container->BindInstance(sceneProvider);
        pools = std::make_shared<Views::ViewPoolConfig>(std::vector<std::shared_ptr<Engine::Template>>{
            BoardTemplates::CleanableTile(), BoardTemplates::NumericHintView(), BoardTemplates::ComboTextView(),
            BoardTemplates::CleanTileParticles()});
        pools->Install(*container);
        cameraObject.transform().SetPosition({0, 1.5f, -10});
        cameraObject.AddComponent<Engine::Camera>().orthographicSize = 5.0f;
        hintCanvas = &hintCanvasObject.ReplaceTransform<Engine::RectTransform>();
        hintCanvasObject.AddComponent<Engine::Canvas>();
        Engine::Canvas::ForceUpdateCanvases();
    }

    ~BoardStage() { Engine::AudioDevice::Install(nullptr); }
    BoardStage(const BoardStage&) = delete;
    BoardStage& operator=(const BoardStage&) = delete;

    // How many times a sound was played since the stage was made.
    int Played(Audio::Sound sound) const {
        return static_cast<int>(std::count(played.begin(), played.end(), std::to_string(static_cast<int>(sound))));
    }

    static std::shared_ptr<BoardStage> Shared() {
        static std::weak_ptr<BoardStage> current;
        auto stage = current.lock();
        if (!stage) current = stage = std::make_shared<BoardStage>();
        return stage;
    }

    // One frame of game time: waits and slides move on, then tweens, then deferred destroys, as the frame loop runs
    // them.
    static void Frame(float seconds = 1.0f / 60.0f) {
        Core::Testing::PrefsFolder::Frame(seconds);
        Engine::TweenManager::Instance().Update();
        Engine::DestroyQueue::Instance().Flush();
    }

    std::vector<std::string> played;
    Core::Testing::PrefsFolder prefs;
    // Before the scene: views let go of the switches' event when the scene destroys them.
    ApplicationSettingManager settings;
    SceneProvider sceneProvider;
    TestSupport::TouchScene scene;
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();
    std::shared_ptr<Views::ViewPoolConfig> pools;
    Engine::GameObject& audioObject = scene.Create("Audio");
    Audio::AudioSystem* audio = nullptr;
    Engine::GameObject& cameraObject = scene.Create("Main Camera");
    Engine::GameObject& hintCanvasObject = scene.Create("HintCanvas");
    Engine::RectTransform* hintCanvas = nullptr;
};

}  // namespace Core::Game::Testing
