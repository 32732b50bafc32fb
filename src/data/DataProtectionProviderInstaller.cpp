#include "src/data/DataProtectionProviderInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceId.h"
#include "src/data/DataProtectionProvider.h"
#include "src/data/PublishedUserId.h"

namespace Core::Data {

void DataProtectionProviderInstaller::Install(Engine::DiContainer& container) {
    // The user id the user-id store publishes and the key provider reads, owned here for both.
    container.Bind<PublishedUserId>().AsSingle();
    container.Bind<IDataProtectionProvider>()
        .To<DataProtectionProvider>()
        .FromMethod([](Engine::DiContainer& resolver) {
            return std::make_shared<DataProtectionProvider>(
                Engine::DeviceId::Get(Engine::Application::preferencesPath()), resolver.Resolve<PublishedUserId>());
        })
        .AsSingle();
}

}  // namespace Core::Data
