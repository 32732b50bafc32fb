#include "src/frame/InternetCheckerSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"

namespace GameScripts::InternetChecker {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(std::string("The settings file ") + InternetCheckerSettings::File + " is broken: " + what);
}

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

InternetCheckerSettings InternetCheckerSettings::Load() {
    std::string text;
    try {
        text = Engine::Resources::LoadText(File);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("The settings file ") + File + " cannot be read: " + e.what());
    }
    return Parse(text);
}

InternetCheckerSettings InternetCheckerSettings::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) Fail("it is not a JSON object");
    InternetCheckerSettings settings;
    if (!json.contains(Group)) return settings;
    const auto& group = json[Group];
    if (!group.is_object()) Fail(std::string("\"") + Group + "\" is not an object");
    if (!group.contains("pingURL")) return settings;
    if (!group["pingURL"].is_string()) Fail("\"pingURL\" is not a text");
    settings.pingURL = group["pingURL"].get<std::string>();
    if (!IsWebAddress(settings.pingURL)) Fail("\"pingURL\" is not an http(s) address: " + settings.pingURL);
    return settings;
}

}  // namespace GameScripts::InternetChecker
