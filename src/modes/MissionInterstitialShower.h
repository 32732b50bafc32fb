#pragma once

namespace Ads {
class IAdsFacade;
}

namespace Core::AdsSystem {
class AdvertisementDataHolder;
}

namespace Core::Game::Mission {

// Decides whether a mission start asks for an interstitial: never for missions 1 to 4; for 5 to 15 on every third
// start of the process; from 16 on on every second one; never while ads are off or not ready.
class MissionInterstitialShower {
public:
    MissionInterstitialShower(Ads::IAdsFacade& adsFacade, AdsSystem::AdvertisementDataHolder& advertisementDataHolder)
        : _adsFacade(adsFacade), _advertisementDataHolder(advertisementDataHolder) {}
    MissionInterstitialShower(const MissionInterstitialShower&) = delete;
    MissionInterstitialShower& operator=(const MissionInterstitialShower&) = delete;

    // countLaunch: the mission starts of this process before this one.
    void CheckShowInterstitial(int countLaunch, int missionNumber);
    static bool WantsInterstitial(int countLaunch, int missionNumber);

private:
    void TryShowInter();

    Ads::IAdsFacade& _adsFacade;
    AdsSystem::AdvertisementDataHolder& _advertisementDataHolder;
};

}  // namespace Core::Game::Mission
