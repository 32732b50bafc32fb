/*
 * Binds the services of the board that the game scenes share: grid, units, views, score, hints and
 * the game loop. Install only records how to make them, and the container builds them later, so a
 * factory may ask for something bound further down or by another installer, such as the swipe
 * input. The scene objects come in through Fields, are checked in the constructor and are then
 * handed to the factories. Binding order still matters, because it decides the order of release.
 */
#include "src/app/CoreGameInstaller.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Template.h"
#include "src/app/ApplicationSettingManager.h"
#include "src/app/AudioSystem.h"
#include "src/app/DisposeWithContainer.h"
#include "src/app/IVibrationSystem.h"
#include "src/app/IViewTemplateHolder.h"
#include "src/app/InitializeOnBuild.h"
#include "src/app/SceneProvider.h"
#include "src/app/ViewPool.h"
#include "src/game/board/GameController.h"
#include "src/game/board/GameEvents.h"
#include "src/game/board/GameGrid.h"
#include "src/game/board/GameMapDebug.h"
#include "src/game/board/GameSettingHolder.h"
#include "src/game/board/GameSwipeController.h"
#include "src/game/board/GameUnitDataFactory.h"
#include "src/game/board/GameUnitMap.h"
#include "src/game/board/GameUnitViewController.h"
#include "src/game/board/GameUnitViewFactory.h"
#include "src/game/board/HintController.h"
#include "src/game/board/IGameDataController.h"
#include "src/game/board/TotalScoreHolder.h"
#include "src/meta/CollectionDataHolder.h"
#include "src/meta/CollectionHandler.h"

namespace DI {
namespace {

using namespace Core::Game;
using Core::CollectionSystem::CollectionDataHolder;
using Core::CollectionSystem::CollectionHandler;

// Binds a wrapper around T as an IInitializable. T itself needs its own binding, in place by the
// time the wrapper is made.
template <typename T>
void BindInitializable(Engine::DiContainer& container) {
    container.Bind<Engine::IInitializable>()
        .To<InitializeOnBuild<T>>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<InitializeOnBuild<T>>(c.Resolve<T>()); })
        .AsSingle();
}

// The same for disposal, for a T whose own binding does not list IDisposable.
template <typename T>
void BindDisposable(Engine::DiContainer& container) {
    container.Bind<Engine::IDisposable>()
        .To<DisposeWithContainer<T>>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<DisposeWithContainer<T>>(c.Resolve<T>()); })
        .AsSingle();
}

// The loop refers to the scene's services for as long as it lives, and lets go of the swipe input only in its
// destructor; the container releases its objects latest binding first, and the swipe input is bound after the loop
// (by the scene's mode installer), so the loop keeps what it refers to alive until it is gone itself.
struct GameControllerWithServices {
    // Members are destroyed from the last to the first, so a new service belongs above the
    // controller.
    std::shared_ptr<GameSwipeController> swipes;
    std::shared_ptr<GameUnitMap> map;
    std::shared_ptr<GameUnitViewController> views;
    std::shared_ptr<TotalScoreHolder> score;
    // Null in a scene without a saved board.
    std::shared_ptr<IGameDataController> saved;
    std::shared_ptr<GameEvents> events;
    std::shared_ptr<HintController> hints;
    // Optional because the loop can be built only after the services above have been resolved;
    // emplace then makes it in place.
    std::optional<GameController> controller;  // last, so it goes first
};

std::shared_ptr<GameController> MakeGameController(Engine::DiContainer& c) {
    auto held = std::make_shared<GameControllerWithServices>();
    held->swipes = c.ResolveLongLived<GameSwipeController>();
    held->map = c.ResolveLongLived<GameUnitMap>();
    held->views = c.ResolveLongLived<GameUnitViewController>();
    held->score = c.ResolveLongLived<TotalScoreHolder>();
    // The board's save is bound in the classic scene only; the mission scene plays without one.
    held->saved = c.TryResolve<IGameDataController>();
    held->events = c.ResolveLongLived<GameEvents>();
    held->hints = c.ResolveLongLived<HintController>();
    // The settings, vibration and audio are passed by reference and not held in the struct, so
    // their owners have to outlive the loop.
    held->controller.emplace(*held->swipes, *c.ResolveLongLived<GameSettingHolder>(), *held->map, *held->views,
                             *held->score, held->saved.get(), *c.ResolveLongLived<Core::Vibration::IVibrationSystem>(),
                             *c.ResolveLongLived<Core::Audio::AudioSystem>(), *held->events, *held->hints);
    // The pointer leads to the controller but shares ownership of the whole struct. When its last
    // copy goes, the struct is destroyed, the loop first and its services after it.
    return std::shared_ptr<GameController>(held, &*held->controller);
}

}  // namespace

// The checks read _fields, since the parameter has been moved from. These six are dereferenced
// during installation or in the factories; _groundTile is not among them because the grid receives
// it as a plain pointer.
CoreGameInstaller::CoreGameInstaller(Fields fields) : _fields(std::move(fields)) {
    if (!_fields._rootGroundTiles || !_fields._hintCanvas || !_fields._audioSystem || !_fields._gameUnitView ||
        !_fields._rootGameUnitView || !_fields._gameMapDebug)
        throw std::invalid_argument("CoreGameInstaller is missing a scene object or template of the board");
}

void CoreGameInstaller::Install(Engine::DiContainer& container) {
    container.Bind<Views::ViewPool>()
        .Construct<std::vector<std::shared_ptr<Views::IViewTemplateHolder>>, Engine::DiContainer&,
                   Core::SceneProvider&>()
        .AsSingle();
    // The factory captures copies of the two fields and not the installer, so it can run after the
    // installer is gone.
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
    // Not marked NonLazy, yet made early all the same, because the loop below is NonLazy and
    // resolves it.
    container.Bind<GameUnitMap>()
        .Construct<GameSettingHolder&, const GameUnitDataFactory&, GameUnitViewController&>()
        .AsSingle();
    // The map is bound above under its own type only, so this wrapper is what gets it disposed.
    BindDisposable<GameUnitMap>(container);
    container.Bind<GameController>().FromMethod(&MakeGameController).AsSingle().NonLazy();
    BindInitializable<GameController>(container);
    container.Bind<TotalScoreHolder>().AsSingle().NonLazy();
    // Bound under both types, so the handler is disposed directly and needs no wrapper.
    container.Bind<Engine::IDisposable, CollectionHandler>()
        .To<CollectionHandler>()
        .Construct<CollectionDataHolder&, GameUnitMap&, GameEvents&>()
        .AsSingle();
    // The canvas comes as an explicit argument and the pool from the container. std::ref passes
    // the scene's own canvas instead of a copy.
    container.Bind<HintController>()
        .Construct<Engine::RectTransform&, Views::ViewPool&>()
        .WithArguments(std::ref(*_fields._hintCanvas))
        .AsSingle()
        .NonLazy();
    container.Bind<GameEvents>().AsSingle();
    // The scene's existing object is bound by reference, so the container does not construct one.
    container.BindInstance(*_fields._audioSystem);
    BindFactories(container);
    BindDebug(container);
}

void CoreGameInstaller::BindFactories(Engine::DiContainer& container) const {
    container.Bind<GameUnitDataFactory>().AsSingle();
    // The factory is given the container itself, along with the unit template and the parent for
    // the views.
    container.Bind<GameUnitViewFactory>()
        .FromMethod([unitView = _fields._gameUnitView, root = _fields._rootGameUnitView](Engine::DiContainer& c) {
            return std::make_shared<GameUnitViewFactory>(c, *unitView, *root,
                                                         *c.ResolveLongLived<CollectionDataHolder>());
        })
        .AsSingle();
}

void CoreGameInstaller::BindDebug(Engine::DiContainer& container) const {
    container.BindInstance(*_fields._gameMapDebug);
}

}  // namespace DI
