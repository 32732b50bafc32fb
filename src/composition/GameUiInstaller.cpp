#include "src/composition/GameUiInstaller.h"

#include "src/composition/MenuUiInstaller.h"

namespace DI {

void GameUiInstaller::Install(Engine::DiContainer& container) {
    MenuUiInstaller::BindWindowService(container, _baseWindows);
}

}  // namespace DI
