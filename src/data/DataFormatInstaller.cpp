/*
 * NonLazy matters here: DBHolder's constructor publishes the stored id, which would otherwise wait
 * until something first asked for the holder.
 */
#include "src/data/DataFormatInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/data/DBHolder.h"
#include "src/data/PublishedUserId.h"

namespace Core::Data {

void DataFormatInstaller::Install(Engine::DiContainer& container) {
    container.Bind<DBHolder>()
        .Construct<std::shared_ptr<ILocalDataProvider>, std::shared_ptr<PublishedUserId>>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::Data
