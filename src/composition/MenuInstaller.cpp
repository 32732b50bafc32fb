/*
 * Binds what the menu scene needs besides its panels and windows: two scene objects handed in from
 * outside, the game loader, the lazily bound game data and the launch controller. The constructor
 * rejects null pointers, so Install can dereference both without a test of its own. The launch
 * controller's lambda also resolves the application settings and the mission list, which are not
 * bound here and must already be known to the container by the time it runs.
 */
#include "src/composition/MenuInstaller.h"

#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "src/board/GameDataHolder.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSettingHolder.h"
#include "src/data/DataHolderInstaller.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/SceneProvider.h"
#include "src/meta/LoadFromMenuAnimation.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/LaunchController.h"
#include "src/modes/MissionSettingsHolder.h"

namespace DI {

using namespace Core::Game;

MenuInstaller::MenuInstaller(Core::Menu::LoadFromMenuAnimation* loadFromMenuAnimation,
                             Core::Audio::AudioSystem* audioSystem)
    : _loadFromMenuAnimation(loadFromMenuAnimation), _audioSystem(audioSystem) {
    if (!_loadFromMenuAnimation || !_audioSystem)
        throw std::invalid_argument("MenuInstaller is missing the menu's exit animation or its sound object");
}

void MenuInstaller::Install(Engine::DiContainer& container) {
    container.BindInstance(*_loadFromMenuAnimation);
    container.BindInstance(*_audioSystem);
    container.Bind<GameLoader>().Construct<Core::SceneProvider&, GameSettingHolder&>().AsSingle();
    Core::Data::DataHolderInstaller<MenuInstaller>::BindLazy<GameDataHolder, GameData, IGameDataController>(container);
    // The first mission of the ordered list is the one a new player starts in.
    container.Bind<Core::LaunchController>()
        .FromMethod([](Engine::DiContainer& c) {
            // With missions A and B the controller gets A. An empty list gives it null, because
            // front() on an empty container is undefined.
            const auto& missions = c.Resolve<Mission::MissionSettingsHolder>()->settings;
            return std::make_shared<Core::LaunchController>(*c.Resolve<Core::ApplicationSettingManager>(),
                                                            *c.Resolve<GameLoader>(),
                                                            missions.empty() ? nullptr : missions.front());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace DI
