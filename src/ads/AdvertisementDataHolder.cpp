/*
 * Answers whether ads are off and extends the ad-free period, both from one saved end time
 * compared with an injected clock. The value -1 is tested before any comparison, because as a
 * plain time it would look long expired.
 */
#include "src/ads/AdvertisementDataHolder.h"

#include <chrono>
#include <limits>

namespace Core::AdsSystem {

AdvertisementDataHolder::AdvertisementDataHolder(std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                                                 std::shared_ptr<Data::RegistryHolder> registryHolder,
                                                 std::string folder, Clock clock)
    : DataHolder(std::move(localDataProvider), std::move(registryHolder), std::move(folder)),
      _clock(std::move(clock)) {}

std::int64_t AdvertisementDataHolder::SystemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool AdvertisementDataHolder::IsDisableAds() {
    const std::int64_t end = Data().dateOfActivate;
    return end == WithoutEnd || end > _clock();
}

void AdvertisementDataHolder::DeactivateAdOneDay() {
    std::int64_t& end = Data().dateOfActivate;
    if (end == WithoutEnd) return;
    const std::int64_t now = _clock();
    // With two hours left, the new end is 26 hours from now; with a period that ended yesterday,
    // or none (0), it is 24 hours from now.
    const std::int64_t base = end > now ? end : now;
    // A damaged record far in the future must not wrap round into the past.
    constexpr std::int64_t latest = std::numeric_limits<std::int64_t>::max() - OneDayMs;
    // The comparison comes before the sum because signed overflow is undefined; an end past the
    // limit is pinned to the largest value.
    end = base > latest ? std::numeric_limits<std::int64_t>::max() : base + OneDayMs;
}

}  // namespace Core::AdsSystem
