/*
 * Asks for an ad at a mission start when ads are ready, not disabled, and the start falls on the
 * rhythm for its mission number. The caller supplies the start count; nothing is stored here, so a
 * start passed over is not made up for later.
 */
#include "src/modes/MissionInterstitialShower.h"

#include <string>

#include "engine/core/Log.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/ads/IAdsFacade.h"

namespace Core::Game::Mission {
namespace {

using InterStatus = Modules::Ads::Formats::Interstitial::CallbackStatus;

std::string StatusName(InterStatus status) {
    switch (status) {
        case InterStatus::Success:
            return "Success";
        case InterStatus::Failed:
            return "Failed";
        case InterStatus::DoubleShow:
            return "DoubleShow";
    }
    // Reached for a value outside the named ones, which is logged as its number.
    return std::to_string(static_cast<int>(status));
}

}  // namespace

bool MissionInterstitialShower::WantsInterstitial(int countLaunch, int missionNumber) {
    if (countLaunch <= 4 && missionNumber < 5) return false;
    // The count begins at 0, which divides evenly, so the first start of a process qualifies from
    // mission 5 on. Mission 10 asks at counts 0, 3 and 6, mission 20 at 0, 2 and 4.
    const bool everyThird = countLaunch % 3 == 0 && missionNumber >= 5 && missionNumber <= 15;
    const bool everySecond = missionNumber >= 16 && countLaunch % 2 == 0;
    return everyThird || everySecond;
}

void MissionInterstitialShower::CheckShowInterstitial(int countLaunch, int missionNumber) {
    if (!_adsFacade.IsInit()) return;
    if (_advertisementDataHolder.IsDisableAds()) return;
    if (WantsInterstitial(countLaunch, missionNumber)) TryShowInter();
}

// The run never waits for the ad; its outcome is only logged.
void MissionInterstitialShower::TryShowInter() {
    _adsFacade
        .ShowInterstitial("StartMission",
                          [](InterStatus status) {
                              // The callback captures nothing, so it may run after this object is
                              // gone.
                              if (status != InterStatus::Success)
                                  Engine::Log::Info("Inter is not showing: " + StatusName(status));
                          })
        .Forget();
}

}  // namespace Core::Game::Mission
