/*
 * Registers one key provider behind its interface. The device id is looked up inside the factory,
 * so that lookup and the key derivation wait until the provider is first resolved.
 */
#include "src/data/DataProtectionProviderInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceId.h"
#include "src/data/DataProtectionProvider.h"

namespace Core::Data {

void DataProtectionProviderInstaller::Install(Engine::DiContainer& container) {
    container.Bind<IDataProtectionProvider>()
        .To<DataProtectionProvider>()
        .FromMethod([](Engine::DiContainer&) {
            return std::make_shared<DataProtectionProvider>(
                Engine::DeviceId::Get(Engine::Application::preferencesPath()));
        })
        .AsSingle();
}

}  // namespace Core::Data
