#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Core::WindowSystem {
enum class WindowType;
}
namespace Core::Game {
enum class BoosterType : int;
}
namespace Core::CollectionSystem {
enum class CollectionType : int;
}

namespace Analytics {

// The game's design events. An id joins member names with ":": what happened, to what kind of thing, and which one
// ("Show:Window:ShopWindow"); a value that names no member is written as its number.
class DesignAnalytics {
public:
    // The first word of an id.
    enum class DesignEventId : std::int32_t {
        None = 0,
        Show = 1,
        Hide = 2,
        TapButton = 3,
        Restart = 4,
        Use = 5,
        Select = 6
    };
    // The second word of an id.
    enum class DesignSubEventId : std::int32_t {
        None = 0,
        Booster = 1,
        Game = 2,
        Mission = 3,
        Collection = 4,
        Window = 5
    };

    DesignAnalytics() = delete;

    static void ShowWindow(Core::WindowSystem::WindowType windowType);
    static void HideWindow(Core::WindowSystem::WindowType windowType);
    static void RestartMission(std::int32_t missionNumber);
    // The mission number is not part of the id: a booster's uses are counted across missions.
    static void UseBoosterOnMission(Core::Game::BoosterType boosterType, std::int32_t missionNumber);
    static void SelectCollection(Core::CollectionSystem::CollectionType collectionType);

    // Builds the id of `eventId` followed by `subEvents` and logs it. The text is the caller's: the class keeps no
    // state, so nothing of it outlives an event or needs a place in the start-up and shut-down order.
    static std::string StringBuilder(DesignEventId eventId, const std::vector<std::string>& subEvents);

private:
    static void Send(DesignEventId eventId, DesignSubEventId subEventId, std::string value);
};

}  // namespace Analytics
