#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/ads/AdvertisementSaveData.h"
#include "src/data/DataHolder.h"

namespace Core::AdsSystem {

// The saved ad-free period: whether ads are off now, and the ad-free day the shop sells.
class AdvertisementDataHolder : public Data::DataHolder<AdvertisementSaveData> {
public:
    // Unix milliseconds of now, UTC.
    using Clock = std::function<std::int64_t()>;
    static constexpr std::int64_t OneDayMs = 24LL * 60 * 60 * 1000;
    static constexpr std::int64_t WithoutEnd = -1;

    AdvertisementDataHolder(std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                            std::shared_ptr<Data::RegistryHolder> registryHolder, std::string folder = {},
                            Clock clock = SystemClock);

    // True while the period runs: ads off without end, or now strictly before its end.
    bool IsDisableAds();
    // One more day: from the period's end while it runs, else from now. Ads off without end stay so.
    void DeactivateAdOneDay();

    static std::int64_t SystemClock();

protected:
    AdvertisementSaveData CreateDefault() override { return {0}; }

private:
    Clock _clock;
};

}  // namespace Core::AdsSystem
