/*
 * Turns game events into colon-separated text ids and sends them to GameAnalytics as design
 * events. The public methods each pick an event word and a subject word, turn their argument into
 * text and pass all three to Send. Send has StringBuilder join and log the id, then submits the
 * same text. No state is kept between calls.
 */
#include "src/analytics/DesignAnalytics.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/analytics/GameAnalytics.h"
#include "src/board/BoosterType.h"
#include "src/collections/CollectionType.h"
#include "src/frame/WindowType.h"

namespace Analytics {
namespace {

using DesignEventId = DesignAnalytics::DesignEventId;
using DesignSubEventId = DesignAnalytics::DesignSubEventId;

// There is no default case, so a value outside the enum leaves the switch and comes back as its
// number: a cast 9 gives "9".
std::string Name(DesignEventId id) {
    switch (id) {
        case DesignEventId::None:
            return "None";
        case DesignEventId::Show:
            return "Show";
        case DesignEventId::Hide:
            return "Hide";
        case DesignEventId::TapButton:
            return "TapButton";
        case DesignEventId::Restart:
            return "Restart";
        case DesignEventId::Use:
            return "Use";
        case DesignEventId::Select:
            return "Select";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}

std::string Name(DesignSubEventId id) {
    switch (id) {
        case DesignSubEventId::None:
            return "None";
        case DesignSubEventId::Booster:
            return "Booster";
        case DesignSubEventId::Game:
            return "Game";
        case DesignSubEventId::Mission:
            return "Mission";
        case DesignSubEventId::Collection:
            return "Collection";
        case DesignSubEventId::Window:
            return "Window";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}

// 0 is no window type: WindowType::None is the code's word for that, not a name, so it is sent as its number.
std::string Name(Core::WindowSystem::WindowType type) {
    const std::string_view name = Core::WindowSystem::ToString(type);
    // An empty name would leave the id ending in a bare colon, so such a type falls back to its
    // number as well.
    if (type == Core::WindowSystem::WindowType::None || name.empty()) return std::to_string(static_cast<int>(type));
    return std::string(name);
}

}  // namespace

// Each part is appended behind a colon: Show with {"Window", "ShopWindow"} grows from "Show" to
// "Show:Window" to "Show:Window:ShopWindow". An empty list leaves just the event word. Parts are
// not escaped, so a colon inside one would read as a further level.
std::string DesignAnalytics::StringBuilder(DesignEventId eventId, const std::vector<std::string>& subEvents) {
    std::string id = Name(eventId);
    for (const std::string& subEvent : subEvents) {
        id += ':';
        id += subEvent;
    }
    // The colour tags go to the log only; the returned id is without them.
    Engine::Log::Info("<color=yellow>Design event data: " + id + "</color>");
    return id;
}

// Fixes the order of the words as event, subject, value, which keeps the ids of all callers in the
// same three-level shape.
void DesignAnalytics::Send(DesignEventId eventId, DesignSubEventId subEventId, std::string value) {
    Engine::Analytics::GameAnalytics::NewDesignEvent(StringBuilder(eventId, {Name(subEventId), std::move(value)}));
}

void DesignAnalytics::ShowWindow(Core::WindowSystem::WindowType windowType) {
    Send(DesignEventId::Show, DesignSubEventId::Window, Name(windowType));
}

void DesignAnalytics::HideWindow(Core::WindowSystem::WindowType windowType) {
    Send(DesignEventId::Hide, DesignSubEventId::Window, Name(windowType));
}

// Mission 12 is sent as "Restart:Mission:12".
void DesignAnalytics::RestartMission(std::int32_t missionNumber) {
    Send(DesignEventId::Restart, DesignSubEventId::Mission, std::to_string(missionNumber));
}

void DesignAnalytics::UseBoosterOnMission(Core::Game::BoosterType boosterType, std::int32_t /*missionNumber*/) {
    Send(DesignEventId::Use, DesignSubEventId::Booster, Core::Game::BoosterTypeName(boosterType));
}

void DesignAnalytics::SelectCollection(Core::CollectionSystem::CollectionType collectionType) {
    Send(DesignEventId::Select, DesignSubEventId::Collection,
         Core::CollectionSystem::CollectionTypeName(collectionType));
}

}  // namespace Analytics
