/*
 * Registers the single DBHolder as non-lazy, so its constructor publishes the user id during
 * container start-up.
 */
#include "src/data/DataFormatInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/data/DBHolder.h"

namespace Core::Data {

void DataFormatInstaller::Install(Engine::DiContainer& container) {
    container.Bind<DBHolder>().Construct<std::shared_ptr<ILocalDataProvider>>().AsSingle().NonLazy();
}

}  // namespace Core::Data
