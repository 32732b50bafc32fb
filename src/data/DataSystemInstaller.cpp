/*
 * Groups the storage and key installers, so installing this one supplies the parser's key provider
 * along with the parser.
 */
#include "src/data/DataSystemInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/data/DataProtectionProviderInstaller.h"
#include "src/data/DataProviderInstaller.h"

namespace Core::Data {

void DataSystemInstaller::Install(Engine::DiContainer& container) {
    container.Install<DataProviderInstaller>();
    container.Install<DataProtectionProviderInstaller>();
}

}  // namespace Core::Data
