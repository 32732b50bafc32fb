#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The player's small settings, kept as one JSON file in the preferences folder. Changes are written by Save, and by
// the frame loop at the end of any frame that changed something, so a normal quit loses nothing. A damaged file is
// logged and replaced by an empty store.
class PlayerPrefs {
public:
    static constexpr const char* FileName = "PlayerPrefs.json";

    // A stored value of another kind counts as absent.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Writes only when something changed since the last write.
    static void SaveIfChanged();
    // Writes pending changes, then forgets the store; the next access reads the file again.
    static void Unload();
    // Forgets the store without writing (test hosts).
    static void Discard();

    static std::filesystem::path FilePath();
};

}  // namespace Engine
