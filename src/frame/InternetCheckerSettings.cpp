/*
 * Reads the probe address from JSON settings and checks it. Load takes the group from the engine's
 * settings and Parse takes it from a text; both end in FromGroup, so the same rules hold for
 * either source. What is absent keeps its default, while what is present but wrong throws through
 * Fail.
 */
#include "src/frame/InternetCheckerSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Settings.h"

namespace GameScripts::InternetChecker {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(std::string("The settings file ") + InternetCheckerSettings::File + " is broken: " + what);
}

// Looks only at the start of the text and minds the case, so an upper-case scheme is refused.
bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

InternetCheckerSettings InternetCheckerSettings::Load() {
    return FromGroup(Engine::Settings::Section(Group));
}

InternetCheckerSettings InternetCheckerSettings::Parse(const std::string& text) {
    Engine::JsonUtility::Json json;
    try {
        json = Engine::JsonUtility::ParseObject(text);
    } catch (const std::exception& e) {
        Fail(std::string("it is not a JSON object: ") + e.what());
    }
    // A text without the group is valid and gives the default address.
    if (!json.contains(Group)) return {};
    const auto& group = json[Group];
    if (!group.is_object()) Fail(std::string("\"") + Group + "\" is not an object");
    return FromGroup(group);
}

InternetCheckerSettings InternetCheckerSettings::FromGroup(const nlohmann::ordered_json& group) {
    InternetCheckerSettings settings;
    if (!group.contains("pingURL")) return settings;
    if (!group["pingURL"].is_string()) Fail("\"pingURL\" is not a text");
    settings.pingURL = group["pingURL"].get<std::string>();
    if (!IsWebAddress(settings.pingURL)) Fail("\"pingURL\" is not an http(s) address: " + settings.pingURL);
    return settings;
}

}  // namespace GameScripts::InternetChecker
