#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

// Texts by key in the current language. Each language's table is an authored asset, Localization/<Language>.json,
// an object of key to text; the player's choice of language is kept in the preferences across launches.
class Localization {
public:
    static constexpr const char* English = "English";
    static constexpr const char* Russian = "Russian";
    static constexpr const char* LanguageSaveKey = "Localization.CurrentLanguage";

    // Reads every table; a missing or broken one throws, naming its file. The current language becomes the stored
    // one when it has a table, else the first language given.
    static void Load(const std::vector<std::string>& languages = {English, Russian});
    // A table given directly, without the assets (tests, tools).
    static void SetTable(const std::string& language, std::map<std::string, std::string, std::less<>> table);
    static bool HasLanguage(const std::string& language) { return _tables.contains(language); }

    static const std::string& CurrentLanguage() { return _currentLanguage; }
    // Stores the choice and raises OnLocalizationChanged when the language changes; a language without a table is
    // logged and ignored.
    static void SetCurrentLanguage(const std::string& language);

    // The key itself when the current table lacks it; each missing key is logged once per language.
    static std::string GetTranslationText(const std::string& key);

    // Raised after the current language changed, so every shown text can follow at once.
    static Event<>& OnLocalizationChanged() { return _changed; }

    // Back to a fresh process (test hosts): no tables, no language, no listeners.
    static void Reset();

private:
    static std::map<std::string, std::string, std::less<>> ReadTable(const std::string& language);

    static inline std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _tables;
    static inline std::string _currentLanguage;
    static inline std::set<std::pair<std::string, std::string>> _reportedMissing;
    static inline Event<> _changed;
};

}  // namespace Engine
