#include "src/app/CoreGameInstaller.h"

#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "src/app/AudioSystem.h"
#include "src/app/DisposeWithContainer.h"
#include "src/app/IVibrationSystem.h"
#include "src/app/InitializeOnBuild.h"
#include "src/game/board/GameController.h"
#include "src/game/board/GameEvents.h"
#include "src/game/board/GameMapDebug.h"
#include "src/game/board/GameSettingHolder.h"
#include "src/game/board/GameSwipeController.h"
#include "src/game/board/GameUnitDataFactory.h"
#include "src/game/board/GameUnitMap.h"
#include "src/game/board/GameUnitViewController.h"
#include "src/game/board/HintController.h"
#include "src/game/board/IGameDataController.h"
#include "src/game/board/TotalScoreHolder.h"
#include "src/meta/CollectionDataHolder.h"
#include "src/meta/CollectionHandler.h"

namespace DI {
namespace {

using namespace Core::Game;

template <typename T>
void BindInitializable(Engine::DiContainer& container) {
    container.Bind<Engine::IInitializable>()
        .To<InitializeOnBuild<T>>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<InitializeOnBuild<T>>(c.Resolve<T>()); })
        .AsSingle();
}

template <typename T>
void BindDisposable(Engine::DiContainer& container) {
    container.Bind<Engine::IDisposable>()
        .To<DisposeWithContainer<T>>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<DisposeWithContainer<T>>(c.Resolve<T>()); })
        .AsSingle();
}

std::shared_ptr<GameController> MakeGameController(Engine::DiContainer& c) {
    // The board's save is bound in the classic scene only; the mission scene plays without one.
    auto gameDataController = c.TryResolve<IGameDataController>();
    return std::make_shared<GameController>(
        *c.ResolveLongLived<GameSwipeController>(), *c.ResolveLongLived<GameSettingHolder>(),
        *c.ResolveLongLived<GameUnitMap>(), *c.ResolveLongLived<GameUnitViewController>(),
        *c.ResolveLongLived<TotalScoreHolder>(), gameDataController.get(),
        *c.ResolveLongLived<Core::Vibration::IVibrationSystem>(), *c.ResolveLongLived<Core::Audio::AudioSystem>(),
        *c.ResolveLongLived<GameEvents>(), *c.ResolveLongLived<HintController>());
}

}  // namespace

void CoreGameInstaller::Install(Engine::DiContainer& container) {
    if (!_fields._audioSystem || !_fields._gameMapDebug)
        throw std::invalid_argument("CoreGameInstaller needs the scene's audio system and board debug list");
    container.Bind<GameUnitViewController>().Construct<const GameUnitDataFactory&>().AsSingle().NonLazy();
    container.Bind<GameUnitMap>()
        .Construct<GameSettingHolder&, const GameUnitDataFactory&, GameUnitViewController&>()
        .AsSingle();
    BindDisposable<GameUnitMap>(container);
    container.Bind<GameController>().FromMethod(&MakeGameController).AsSingle().NonLazy();
    BindInitializable<GameController>(container);
    container.Bind<TotalScoreHolder>().AsSingle().NonLazy();
    container.Bind<Engine::IDisposable, Core::CollectionSystem::CollectionHandler>()
        .To<Core::CollectionSystem::CollectionHandler>()
        .Construct<Core::CollectionSystem::CollectionDataHolder&, GameUnitMap&, GameEvents&>()
        .AsSingle();
    container.Bind<HintController>().AsSingle().NonLazy();
    container.Bind<GameEvents>().AsSingle();
    container.BindInstance(*_fields._audioSystem);
    BindFactories(container);
    BindDebug(container);
}

void CoreGameInstaller::BindFactories(Engine::DiContainer& container) const {
    container.Bind<GameUnitDataFactory>().AsSingle();
}

void CoreGameInstaller::BindDebug(Engine::DiContainer& container) const {
    container.BindInstance(*_fields._gameMapDebug);
}

}  // namespace DI
