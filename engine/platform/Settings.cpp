/*
 * Loads a JSON file on first use, keeps the parsed root in a function-local static and hands out
 * its object sections by reference. Section goes through Root, which parses when the cache is
 * empty, and Reload empties it. References into the cached document dangle after Reload, so a
 * section must be fetched again.
 */
#include "engine/platform/Settings.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"

namespace Engine {
namespace {
std::unique_ptr<Settings::Json>& Cached() {
    static std::unique_ptr<Settings::Json> root;
    return root;
}
}  // namespace

const Settings::Json& Settings::Root() {
    auto& root = Cached();
    if (root) return *root;
    Json parsed;
    try {
        parsed = JsonUtility::Parse(Resources::LoadText(FileName));
    } catch (const std::exception& e) {
        throw Error("", e.what());
    }
    if (!parsed.is_object()) throw Error("", "the file is not a JSON object");
    // Stored after the object check, so a failed load leaves the cache empty and the next call
    // tries again.
    root = std::make_unique<Json>(std::move(parsed));
    return *root;
}

const Settings::Json& Settings::Section(const std::string& key) {
    static const Json empty = Json::object();
    const Json& root = Root();
    const auto it = root.find(key);
    if (it == root.end()) return empty;
    if (!it->is_object()) throw Error(key, "is not an object");
    return *it;
}

SettingsError Settings::Error(const std::string& where, const std::string& problem) {
    return SettingsError(std::string(FileName) + ": " + (where.empty() ? "" : where + ": ") + problem);
}

void Settings::Reload() {
    Cached().reset();
}

}  // namespace Engine
