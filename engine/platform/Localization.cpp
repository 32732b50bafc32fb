/*
 * Serves texts by key from one in-memory table per language, with a single current language shared
 * by the whole process. Load fills the tables and picks the language from the preferences;
 * SetCurrentLanguage switches it, stores the choice and tells the listeners. Lookups read only the
 * current table, with no fallback to another language.
 */
#include "engine/platform/Localization.h"
#include "engine/core/JsonUtility.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"

namespace Engine {

std::map<std::string, std::string, std::less<>> Localization::ReadTable(const std::string& language) {
    const std::string path = "Localization/" + language + ".json";
    std::string text;
    try {
        text = Resources::LoadText(path);
    } catch (const std::exception& e) {
        // Rethrown with the path in front, since the inner error need not say which table failed.
        throw std::runtime_error("The localisation table " + path + " cannot be read: " + e.what());
    }
    JsonUtility::Json json;
    try {
        json = JsonUtility::ParseObject(text);
    } catch (const std::exception& e) {
        throw std::runtime_error("The localisation table " + path + " is not a JSON object: " + e.what());
    }
    std::map<std::string, std::string, std::less<>> table;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw std::runtime_error("The localisation table " + path + " holds a non-text value at \"" + key + "\"");
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

void Localization::Load(const std::vector<std::string>& languages) {
    if (languages.empty()) throw std::invalid_argument("Localization::Load needs at least one language");
    // The table is read before its entry is made, so a failing language adds none; the languages
    // read before it stay loaded.
    for (const auto& language : languages) _tables[language] = ReadTable(language);
    const std::string stored = PlayerPrefs::GetString(LanguageSaveKey);
    // A stored language without a table is passed over but not overwritten, so it counts again
    // once its table is back.
    _currentLanguage = HasLanguage(stored) ? stored : languages.front();
}

void Localization::SetTable(const std::string& language, std::map<std::string, std::string, std::less<>> table) {
    _tables[language] = std::move(table);
    // The first table given sets the language without storing it or raising the event.
    if (_currentLanguage.empty()) _currentLanguage = language;
}

void Localization::SetCurrentLanguage(const std::string& language) {
    if (!HasLanguage(language)) {
        Log::Warning("No localisation table for the language \"" + language + "\"; the language stays " +
                     (_currentLanguage.empty() ? std::string("unset") : _currentLanguage));
        return;
    }
    if (language == _currentLanguage) return;
    _currentLanguage = language;
    PlayerPrefs::SetString(LanguageSaveKey, language);
    // Raised last, so a listener that asks for a text already gets the new language.
    _changed.Raise();
}

std::string Localization::GetTranslationText(const std::string& key) {
    // An empty key is a label whose text is set later (a template's placeholder): nothing to translate or report.
    if (key.empty()) return {};
    const auto table = _tables.find(_currentLanguage);
    if (table != _tables.end()) {
        const auto text = table->second.find(key);
        if (text != table->second.end()) return text->second;
    }
    // The insertion succeeds only for a new pair of language and key, so a key missing in both
    // English and Russian is logged once for each.
    if (_reportedMissing.emplace(_currentLanguage, key).second)
        Log::Warning("No translation of \"" + key + "\" in " +
                     (_currentLanguage.empty() ? "any language" : _currentLanguage));
    return key;
}

// The stored language choice is left in the preferences, so a later Load can pick it up again.
void Localization::Reset() {
    _tables.clear();
    _currentLanguage.clear();
    _reportedMissing.clear();
    _changed.Clear();
}

}  // namespace Engine
