/*
 * Registers the board's services with the container and ties them to the objects and templates
 * handed over in the fields. Install records bindings only; the factories run later, so a service
 * may depend on one that is bound further down. The grid, unit view controller, game controller,
 * score holder and hint controller are made when the container is built, and they pull in what
 * they need, such as the unit map. Scene objects are held as bare pointers and remain the scene's,
 * while templates are shared.
 */
#include "src/composition/CoreGameInstaller.h"

#include <functional>
#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Template.h"
#include "src/board/BoosterController.h"
#include "src/board/BoosterDataHolder.h"
#include "src/board/GameController.h"
#include "src/board/GameEvents.h"
#include "src/board/GameGrid.h"
#include "src/board/GameMapDebug.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/GameSwipeController.h"
#include "src/board/GameUnitDataFactory.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUnitViewController.h"
#include "src/board/GameUnitViewFactory.h"
#include "src/board/HintController.h"
#include "src/board/IGameDataController.h"
#include "src/board/SelectUnitView.h"
#include "src/board/TotalScoreHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/composition/DisposeWithContainer.h"
#include "src/composition/InitializeOnBuild.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IVibrationSystem.h"
#include "src/frame/IViewTemplateHolder.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/ViewPool.h"
#include "src/meta/CollectionHandler.h"

namespace DI {
namespace {

using namespace Core::Game;
using namespace Core::Game::Boosters;
using Core::CollectionSystem::CollectionDataHolder;
using Core::CollectionSystem::CollectionHandler;

// The adapter resolves T from the same container, so T has to be bound as a single; otherwise
// Initialize would run on an instance of its own.
template <typename T>
void BindInitializable(Engine::DiContainer& container) {
    container.Bind<Engine::IInitializable>()
        .To<InitializeOnBuild<T>>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<InitializeOnBuild<T>>(c.Resolve<T>()); })
        .AsSingle();
}

// The adapter's shared pointer also keeps the service alive until the adapter itself has gone.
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
    // The save is passed as a pointer because it may be null; the other services are dereferenced,
    // so both game scenes must have them bound.
    return std::make_shared<GameController>(
        *c.ResolveLongLived<GameSwipeController>(), *c.ResolveLongLived<GameSettingHolder>(),
        *c.ResolveLongLived<GameUnitMap>(), *c.ResolveLongLived<GameUnitViewController>(),
        *c.ResolveLongLived<TotalScoreHolder>(), gameDataController.get(),
        *c.ResolveLongLived<Core::Vibration::IVibrationSystem>(), *c.ResolveLongLived<Core::Audio::AudioSystem>(),
        *c.ResolveLongLived<GameEvents>(), *c.ResolveLongLived<HintController>());
}

}  // namespace

CoreGameInstaller::CoreGameInstaller(Fields fields) : _fields(std::move(fields)) {
    // The check reads _fields because the parameter has already been moved from. The ground tile
    // and the booster list are left out: the grid takes the tile as a pointer that may be null,
    // and an empty list is passed on as it is.
    if (!_fields._rootGroundTiles || !_fields._hintCanvas || !_fields._audioSystem || !_fields._gameUnitView ||
        !_fields._rootGameUnitView || !_fields._gameMapDebug || !_fields._boosterButton || !_fields._selectUnitView)
        throw std::invalid_argument("CoreGameInstaller is missing a scene object or template of the board");
}

void CoreGameInstaller::Install(Engine::DiContainer& container) {
    container.Bind<Views::ViewPool>()
        .Construct<std::vector<std::shared_ptr<Views::IViewTemplateHolder>>, Engine::DiContainer&,
                   Core::SceneProvider&>()
        .AsSingle();
    // The lambda captures copies rather than the installer, and its shared pointer keeps the tile
    // template alive for the bare pointer the grid is given.
    container.Bind<GameGrid>()
        .FromMethod([ground = _fields._groundTile, root = _fields._rootGroundTiles](Engine::DiContainer& c) {
            return std::make_shared<GameGrid>(ground.get(), *root, *c.ResolveLongLived<GameSettingHolder>(),
                                              *c.ResolveLongLived<Views::ViewPool>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<GameUnitViewController>()
        .Construct<GameGrid&, HintController&, Core::ApplicationSettingManager&, GameUnitViewFactory&,
                   const GameUnitDataFactory&>()
        .AsSingle()
        .NonLazy();
    // Not marked NonLazy, yet made during the build all the same, because the game controller
    // resolves it.
    container.Bind<GameUnitMap>()
        .Construct<GameSettingHolder&, const GameUnitDataFactory&, GameUnitViewController&>()
        .AsSingle();
    BindDisposable<GameUnitMap>(container);
    container.Bind<GameController>().FromMethod(&MakeGameController).AsSingle().NonLazy();
    // Follows the controller's own binding so that Initialize runs at that place in the order.
    BindInitializable<GameController>(container);
    BindBoosters(container);
    container.Bind<TotalScoreHolder>().AsSingle().NonLazy();
    // One object answers to both types; it implements IDisposable itself, so it needs no adapter
    // as the unit map does.
    container.Bind<Engine::IDisposable, CollectionHandler>()
        .To<CollectionHandler>()
        .Construct<CollectionDataHolder&, GameUnitMap&, GameEvents&>()
        .AsSingle();
    // std::ref hands over the scene's own canvas instead of a copy; the view pool comes from the
    // container.
    container.Bind<HintController>()
        .Construct<Engine::RectTransform&, Views::ViewPool&>()
        .WithArguments(std::ref(*_fields._hintCanvas))
        .AsSingle()
        .NonLazy();
    container.Bind<GameEvents>().AsSingle();
    container.BindInstance(*_fields._audioSystem);
    BindFactories(container);
    BindDebug(container);
}

void CoreGameInstaller::BindBoosters(Engine::DiContainer& container) const {
    container.Bind<Engine::IDisposable, BoosterController>()
        .To<BoosterController>()
        .FromMethod([boosters = _fields._boosters, button = _fields._boosterButton](Engine::DiContainer& c) {
            return std::make_shared<BoosterController>(
                boosters, button, *c.ResolveLongLived<GameController>(), *c.ResolveLongLived<SelectUnitView>(),
                *c.ResolveLongLived<BoosterDataHolder>(), *c.ResolveLongLived<GameSwipeController>(),
                *c.ResolveLongLived<GameSettingHolder>(), *c.ResolveLongLived<IWindowHandler>());
        })
        .AsSingle();
    // Binding this after the factory that resolves it is fine, since that factory runs only once
    // the controller is requested.
    container.BindInstance(*_fields._selectUnitView);
}

void CoreGameInstaller::BindFactories(Engine::DiContainer& container) const {
    container.Bind<GameUnitDataFactory>().AsSingle();
    // Dereferencing the template and the root relies on the constructor having rejected null for
    // both.
    container.Bind<GameUnitViewFactory>()
        .FromMethod([unitView = _fields._gameUnitView, root = _fields._rootGameUnitView](Engine::DiContainer& c) {
            return std::make_shared<GameUnitViewFactory>(c, *unitView, *root,
                                                         *c.ResolveLongLived<CollectionDataHolder>());
        })
        .AsSingle();
}

void CoreGameInstaller::BindDebug(Engine::DiContainer& container) const {
    // Only publishes the existing component; its services reach it through the inject hook set up
    // by the scene builder.
    container.BindInstance(*_fields._gameMapDebug);
}

}  // namespace DI
