#pragma once

namespace Core::AdsSystem {

// Where the game shows its ads; every ad request names one.
class AdPlacements {
public:
    static constexpr const char* StartMission = "StartMission";
    static constexpr const char* CompleteMissionPopup = "CompleteMissionPopup";
    static constexpr const char* FailMission = "FailMission";
};

}  // namespace Core::AdsSystem
