/*
 * Holds the preferences as one JSON object in memory, read from disk at the first access and
 * written back as a whole. Getters and setters reach it through Loaded; a setter only marks it
 * changed, and SaveIfChanged turns that mark into a write. Unload writes what is owed and then
 * empties the store, so the next access asks Application for the folder again.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Engine {
namespace {

struct Store {
    bool loaded = false;
    bool changed = false;
    std::filesystem::path file;  // where it was read from, and so where it is written back
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

Store& State() {
    static Store store;
    return store;
}

void ReadFile(Store& store) {
    std::ifstream in(store.file, std::ios::binary);
    if (!in) return;  // a first launch has no file yet
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto parsed = JsonUtility::Parse(text.str());
        // Valid JSON such as [1, 2] is refused too, since all later access looks values up by key.
        if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
        store.values = std::move(parsed);
    } catch (const std::exception& e) {
        Log::Error("preferences file " + store.file.string() + " is damaged (" + e.what() +
                   "); starting with empty preferences");
        store.values = nlohmann::ordered_json::object();
        store.changed = true;  // the damaged file is replaced at the next write
    }
}

Store& Loaded() {
    Store& store = State();
    if (!store.loaded) {
        store.loaded = true;
        // Must be cleared before ReadFile, which sets it again for a damaged file.
        store.changed = false;
        store.values = nlohmann::ordered_json::object();
        store.file = Application::preferencesPath() / PlayerPrefs::FileName;
        ReadFile(store);
    }
    return store;
}

// Written beside the file and renamed over it, so a crash mid-write never leaves half a file.
void WriteFile(Store& store) {
    const std::filesystem::path temporary = store.file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << store.values.dump(2);
        if (!out.flush()) {
            // Tried again at the next change rather than at every frame (an unusable folder would fill the log).
            Log::Error("cannot write preferences to " + temporary.string());
            store.changed = false;
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, store.file, error);
    // Cleared even when the rename failed, so the error is logged once per change.
    store.changed = false;
    if (error) Log::Error("cannot replace " + store.file.string() + ": " + error.message());
}

template <typename T>
void Set(const std::string& key, T value) {
    Store& store = Loaded();
    const nlohmann::ordered_json next(value);
    const auto it = store.values.find(key);
    // The type is compared as well because the library finds 1 and 1.0 equal: without it, SetFloat
    // of 1.0 over a stored integer 1 would be dropped, and GetFloat, which accepts only floats,
    // would go on returning its default.
    if (it != store.values.end() && it->type() == next.type() && *it == next) return;
    store.values[key] = next;
    store.changed = true;
}

}  // namespace

std::filesystem::path PlayerPrefs::FilePath() {
    return Loaded().file;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    // A stored number an int cannot hold (a file edited by hand) counts as absent rather than as a wrapped value.
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // The library keeps signed and unsigned integers apart, and each must be read at its full
    // width before the range check. A stored 3000000000 exceeds the int maximum of 2147483647, so
    // it gives defaultValue.
    if (it->is_number_unsigned()) {
        const auto stored = it->get<std::uint64_t>();
        return std::in_range<int>(stored) ? static_cast<int>(stored) : defaultValue;
    }
    const auto stored = it->get<std::int64_t>();
    return std::in_range<int>(stored) ? static_cast<int>(stored) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    return it != values.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // Every float fits a double exactly, so GetFloat narrows back to the same value.
    Set(key, static_cast<double>(value));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    // Erasing an absent key removes nothing and so causes no write.
    if (store.values.erase(key) > 0) store.changed = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    if (store.values.empty()) return;
    store.values = nlohmann::ordered_json::object();
    store.changed = true;
}

void PlayerPrefs::Save() {
    // Writes even when nothing changed, loading the store first if needed.
    WriteFile(Loaded());
}

void PlayerPrefs::SaveIfChanged() {
    // Uses State, not Loaded, so a store nobody has touched is neither read nor written.
    Store& store = State();
    if (store.loaded && store.changed) WriteFile(store);
}

void PlayerPrefs::Unload() {
    SaveIfChanged();
    Discard();
}

void PlayerPrefs::Discard() {
    // Unsaved changes are dropped here; Unload saves first for that reason.
    State() = Store{};
}

}  // namespace Engine
