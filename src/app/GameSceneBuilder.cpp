/*
 * Populates a game scene in code: a camera, an audio object and a map debug object, then the
 * installers that bind services. CreateAudio and CreateDebug return references to components the
 * scene holds, and Build passes their addresses to CoreGameInstaller. The two components get their
 * services later, through an InjectHook on the same object, because the container is not at hand
 * while the scene is being built.
 */
#include "src/app/GameSceneBuilder.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Scene.h"
#include "src/app/ApplicationSettingManager.h"
#include "src/app/AudioSystem.h"
#include "src/app/Const.h"
#include "src/app/ClassicGameInstaller.h"
#include "src/app/CoreGameInstaller.h"
#include "src/app/InjectHook.h"
#include "src/game/board/GameEvents.h"
#include "src/game/board/GameMapDebug.h"
#include "src/game/board/GameUnitMap.h"

namespace Core {
namespace {

// A file that cannot be found gives a null clip instead of an error, so AudioData can receive
// entries without sound.
std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& fileName) {
    const std::optional<std::filesystem::path> path = Engine::Resources::Find(fileName);
    return path ? Engine::AudioClip::Load(path->string()) : nullptr;
}

Audio::AudioSystem& CreateAudio(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("AudioSystem");
    auto& sounds = object.AddComponent<Engine::AudioSource>();
    auto& music = object.AddComponent<Engine::AudioSource>();
    auto& audio = object.AddComponent<Audio::AudioSystem>();
    // Malformed JSON throws here and stops the scene build, unlike a missing clip.
    const auto json = nlohmann::ordered_json::parse(Engine::Resources::LoadText("AudioData.json"));
    audio.SetEditorFields(Audio::AudioData::FromJson(json, &LoadClip), &sounds, &music);
    object.AddComponent<InjectHook>([&audio](Engine::DiContainer& container) {
        audio.Constructor(*container.ResolveLongLived<ApplicationSettingManager>());
    });
    return audio;
}

Game::GameMapDebug& CreateDebug(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("GameMapDebug");
    auto& debug = object.AddComponent<Game::GameMapDebug>();
    object.AddComponent<InjectHook>([&debug](Engine::DiContainer& container) {
        debug.Construct(*container.ResolveLongLived<Game::GameUnitMap>(),
                        *container.ResolveLongLived<Game::GameEvents>());
    });
    return debug;
}

void CreateCamera(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    // Height 2.5 and size 10.5 equal BaseCamera's portrait row for a side of 5, but no BaseCamera
    // is added here to adjust them.
    object.transform().SetPosition({0, 2.5f, -10});
    object.AddComponent<Engine::Camera>().orthographicSize = 10.5f;
}

}  // namespace

void GameSceneBuilder::Build(Engine::Scene& scene) {
    // "Ground" and "Units" must stay equal to the layer names in BoardTemplates, which puts its
    // sprites on them.
    Engine::SortingLayers::Define({"Default", "Ground", "Units", Const::UiLayer});
    CreateCamera(scene);
    // Both pointers default to null, so they are filled before the struct is copied into the
    // installer.
    DI::CoreGameInstaller::Fields core;
    core._audioSystem = &CreateAudio(scene);
    core._gameMapDebug = &CreateDebug(scene);
    scene.AddInstaller<DI::CoreGameInstaller>(core);
    scene.AddInstaller<DI::ClassicGameInstaller>();
}

}  // namespace Core
