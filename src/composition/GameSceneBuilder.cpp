#include "src/composition/GameSceneBuilder.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/board/BaseCamera.h"
#include "src/board/BoardTemplates.h"
#include "src/board/GameEvents.h"
#include "src/board/GameMapDebug.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameUnitMap.h"
#include "src/composition/ClassicGameInstaller.h"
#include "src/composition/CoreGameInstaller.h"
#include "src/composition/InjectHook.h"
#include "src/composition/SharedInstaller.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/Const.h"
#include "src/frame/ViewPoolConfig.h"

namespace Core {
namespace {

std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& fileName) {
    const std::optional<std::filesystem::path> path = Engine::Resources::Find(fileName);
    return path ? Engine::AudioClip::Load(path->string()) : nullptr;
}

// Tracks are streamed while they play: decoding six of them whole made the scene slow to open.
std::shared_ptr<Engine::AudioClip> LoadMusic(const std::string& fileName) {
    const std::optional<std::filesystem::path> path = Engine::Resources::Find(fileName);
    return path ? Engine::AudioClip::LoadMusic(path->string()) : nullptr;
}

Audio::AudioSystem& CreateAudio(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("AudioSystem");
    auto& sounds = object.AddComponent<Engine::AudioSource>();
    auto& music = object.AddComponent<Engine::AudioSource>();
    auto& audio = object.AddComponent<Audio::AudioSystem>();
    const auto json = Engine::JsonUtility::Parse(Engine::Resources::LoadText("AudioData.json"));
    audio.SetEditorFields(Audio::AudioData::FromJson(json, &LoadClip, &LoadMusic), &sounds, &music);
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

// The board camera frames the board's height and size itself; x and z stay where the scene puts them.
void CreateCamera(Engine::Scene& scene, const Game::GameConfig& config) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    object.transform().SetPosition({(config.Width - config.Height) * 0.5f, 0, -10});
    object.AddComponent<Engine::Camera>();
    object.AddComponent<Game::BaseCamera>();
}

// Merge hints and combo text float over the board on a screen canvas of their own.
Engine::RectTransform& CreateHintCanvas(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("HintCanvas");
    auto& rect = object.ReplaceTransform<Engine::RectTransform>();
    object.AddComponent<Engine::Canvas>().sortingOrder = 5;
    return rect;
}

}  // namespace

void GameSceneBuilder::Build(Engine::Scene& scene) {
    Engine::SortingLayers::Define(
        {"Default", Game::BoardTemplates::GroundLayer, Game::BoardTemplates::UnitsLayer, Const::UiLayer});
    CreateCamera(scene, scene.Container().Resolve<Game::GameSettingHolder>()->Config());
    DI::CoreGameInstaller::Fields core;
    core._groundTile = Game::BoardTemplates::GroundTile();
    core._rootGroundTiles = &scene.CreateObject("GroundTiles").transform();
    core._gameUnitView = Game::BoardTemplates::GameUnitView();
    core._rootGameUnitView = &scene.CreateObject("GameUnits").transform();
    core._hintCanvas = &CreateHintCanvas(scene);
    core._audioSystem = &CreateAudio(scene);
    core._gameMapDebug = &CreateDebug(scene);
    scene.AddInstaller<DI::SharedInstaller>(
        Views::ViewPoolConfig::Load("GameViewPoolConfig", &Game::BoardTemplates::PooledView));
    scene.AddInstaller<DI::CoreGameInstaller>(std::move(core));
    scene.AddInstaller<DI::ClassicGameInstaller>();
}

}  // namespace Core
