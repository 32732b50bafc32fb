/*
 * Binds the mission bar and panel only where their pointers are set, then passes the window
 * templates to the window service binding shared with the menu.
 */
#include "src/composition/GameUiInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/composition/MenuUiInstaller.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/MissionUpPanel.h"

namespace DI {

void GameUiInstaller::Install(Engine::DiContainer& container) {
    if (_missionUpPanel) container.BindInstance(*_missionUpPanel);
    if (_missionPanelView) container.BindInstance(*_missionPanelView);
    MenuUiInstaller::BindWindowService(container, _baseWindows);
}

}  // namespace DI
