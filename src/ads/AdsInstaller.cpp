/*
 * Binds the ads facade under both its ads interface and the disposable interface, so the container
 * sees one object for both. The five format controllers go into its constructor, and each is bound
 * as a single shared instance.
 */
#include "src/ads/AdsInstaller.h"

#include "engine/di/DiContainer.h"
#include "src/ads/AdsFacade.h"

namespace Modules::Ads::DI {

using namespace Formats;

void AdsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<::Ads::IAdsFacade, Engine::IDisposable>()
        .To<AdsFacade>()
        .Construct<std::shared_ptr<Banner>, std::shared_ptr<AppOpen>, std::shared_ptr<Interstitial>,
                   std::shared_ptr<Rewarded>, std::shared_ptr<RewardedInterstitial>>()
        .AsSingle()
        .NonLazy();
    container.Bind<AppOpen>().AsSingle();
    container.Bind<Banner>().AsSingle();
    container.Bind<Interstitial>().AsSingle();
    container.Bind<Rewarded>().AsSingle();
    container.Bind<RewardedInterstitial>().AsSingle();
}

}  // namespace Modules::Ads::DI
