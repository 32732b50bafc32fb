/*
 * Builds analytics events and converts them to and from single lines of JSON. The two factories
 * stamp the time and fill in the parts their category uses; ToJsonLine writes the members that
 * apply, and FromJsonLine parses a line and has Read check it. Reading is all or nothing: a
 * missing or mistyped required member, or an unusable optional one, rejects the whole line instead
 * of giving a half-filled event.
 */
#include "engine/services/analytics/AnalyticsEvent.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"

namespace Engine::Analytics {
namespace {

using Json = nlohmann::ordered_json;

// These names are stored in the file and compared on reading, so changing one makes lines already
// written under it unreadable.
constexpr const char* DesignName = "design";
constexpr const char* ProgressionName = "progression";

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Levels "world1" and "stage2" give "world1:stage2"; an empty list gives an empty id.
std::string JoinLevels(const std::vector<std::string>& levels) {
    std::string id;
    for (const auto& level : levels) {
        if (!id.empty()) id += ':';
        id += level;
    }
    return id;
}

// A value the file cannot hold as a number (NaN, infinity) is left out rather than written as null.
bool Writable(const FieldValue& value) {
    const auto* number = std::get_if<double>(&value);
    return !number || std::isfinite(*number);
}

Json ToJson(const FieldValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

std::optional<FieldValue> FromJson(const Json& json) {
    if (json.is_boolean()) return FieldValue{json.get<bool>()};
    if (json.is_string()) return FieldValue{json.get<std::string>()};
    // The parser holds non-negative integers as unsigned, so they count as integers here unless
    // they exceed the signed range. 9223372036854775807 stays an integer, while
    // 9223372036854775808 falls through to the double case below.
    if (json.is_number_integer() && !(json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX))
        return FieldValue{json.get<std::int64_t>()};
    if (json.is_number()) return FieldValue{json.get<double>()};
    // Null, arrays and objects have no matching field type.
    return std::nullopt;
}

std::optional<AnalyticsEvent> Read(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto time = json.find("time");
    const auto category = json.find("category");
    const auto id = json.find("id");
    if (time == json.end() || !time->is_number_integer() || category == json.end() || !category->is_string() ||
        id == json.end() || !id->is_string())
        return std::nullopt;

    AnalyticsEvent event;
    event.timeMs = time->get<std::int64_t>();
    event.id = id->get<std::string>();
    if (*category == DesignName) {
        event.category = EventCategory::Design;
    } else if (*category == ProgressionName) {
        event.category = EventCategory::Progression;
        const auto status = json.find("status");
        const auto levels = json.find("levels");
        if (status == json.end() || !status->is_string() || levels == json.end() || !levels->is_array())
            return std::nullopt;
        // A status name that isn't known rejects the line, so no event is read back with a made-up
        // status.
        const auto known = ProgressionStatusFromName(status->get<std::string>());
        if (!known) return std::nullopt;
        event.status = *known;
        for (const Json& level : *levels) {
            if (!level.is_string()) return std::nullopt;
            event.levels.push_back(level.get<std::string>());
        }
    } else {
        return std::nullopt;
    }
    if (const auto value = json.find("value"); value != json.end()) {
        event.value = FromJson(*value);
        // Leaving out "value" is fine, but one that is present and unusable, such as null, rejects
        // the line.
        if (!event.value) return std::nullopt;
    }
    if (const auto fields = json.find("fields"); fields != json.end()) {
        if (!fields->is_object()) return std::nullopt;
        for (const auto& [name, field] : fields->items()) {
            auto value = FromJson(field);
            if (!value) return std::nullopt;
            event.fields.emplace(name, std::move(*value));
        }
    }
    return event;
}

}  // namespace

AnalyticsEvent AnalyticsEvent::Design(std::string id, std::optional<double> value) {
    AnalyticsEvent event;
    event.timeMs = NowMs();
    event.category = EventCategory::Design;
    event.id = std::move(id);
    if (value) event.value = *value;
    return event;
}

AnalyticsEvent AnalyticsEvent::Progression(ProgressionStatus status, std::vector<std::string> levels) {
    AnalyticsEvent event;
    event.timeMs = NowMs();
    event.category = EventCategory::Progression;
    event.status = status;
    // The id is joined before the levels are moved away; the other order would join an emptied
    // list.
    event.id = JoinLevels(levels);
    event.levels = std::move(levels);
    return event;
}

std::string AnalyticsEvent::ToJsonLine() const {
    Json json;
    json["time"] = timeMs;
    json["category"] = category == EventCategory::Design ? DesignName : ProgressionName;
    json["id"] = id;
    if (category == EventCategory::Progression) {
        json["status"] = ProgressionStatusName(status);
        json["levels"] = levels;
    }
    // A NaN or infinite value is dropped and the event is still written, so it reads back as an
    // event without a value.
    if (value && Writable(*value)) json["value"] = ToJson(*value);
    if (!fields.empty()) {
        // An ordered_json object keeps its members in a vector, so adding another member to json
        // could leave this reference dangling; fields therefore has to be the last one added.
        Json& out = json["fields"] = Json::object();
        for (const auto& [name, field] : fields)
            if (Writable(field)) out[name] = ToJson(field);
    }
    return JsonUtility::Dump(json);
}

std::optional<AnalyticsEvent> AnalyticsEvent::FromJsonLine(std::string_view line) {
    // Broken JSON makes the parser throw; that becomes none here, so a reader can skip the line
    // and go on with the next.
    try {
        return Read(JsonUtility::Parse(line));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Engine::Analytics
