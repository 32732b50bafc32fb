/*
 * Checks missions in three passes that narrow one list: loading drops entries that can't be read,
 * the rule check drops definitions with faults, and the bot plays what is left. Each pass reports
 * problems through the same fault method, which writes a line and clears a shared verdict that is
 * never set back. A fault therefore doesn't stop the run, and one run can report problems from
 * several missions. The order matters, because the bot is meant to get only definitions that
 * passed the rules.
 */
#include "tools/missioncheck/MissionCheck.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionBot.h"
#include "src/modes/MissionFaults.h"
#include "src/modes/MissionSettingsHolder.h"

namespace Tools::MissionCheck {

using Core::Game::Mission::GameMissionSetting;
using Core::Game::Mission::Bot::BotSummary;
using Core::Game::Mission::Bot::FindMissionFaults;
using Core::Game::Mission::Bot::MissionBot;

namespace {

struct Entry {
    std::filesystem::path file;
    std::string name;  // "mission N (stem)"
    std::shared_ptr<GameMissionSetting> setting;
};

// Throws when the file can't be opened and when its text isn't valid JSON, an empty file included.
// Callers catch both as std::exception and turn the message into a fault.
nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

// A list names its missions by their asset paths under assets/, written without ".json".
std::filesystem::path MissionFile(const std::filesystem::path& list, const std::string& asset) {
    // Going up two levels from the list gives the assets folder: for
    // "assets/Missions/MissionList.json" and "Missions/M1" the result is
    // "assets/Missions/M1.json". The suffix is appended, not swapped in, so "M1.5" becomes
    // "M1.5.json".
    std::filesystem::path file = list.parent_path().parent_path() / asset;
    if (file.extension() != ".json") file += ".json";
    return file;
}

// Holds references to both streams, so they must outlive it.
class Checker {
public:
    Checker(std::ostream& out, std::ostream& err) : _out(out), _err(err) {}

    void Fault(const std::filesystem::path& file, const std::string& mission, const std::string& rule) {
        _err << file.string() << ": " << mission << ": " << rule << '\n';
        _sound = false;
    }

    // Reads the list's missions, or the one mission the file holds, in play order.
    std::vector<Entry> Load(const std::filesystem::path& file) {
        nlohmann::ordered_json json;
        try {
            json = ReadJson(file);
        } catch (const std::exception& error) {
            Fault(file, "mission list", error.what());
            return {};
        }
        std::vector<std::pair<std::filesystem::path, std::string>> files;
        // The "settings" key alone decides the kind of file. Without it the file is taken as a
        // single mission and is read again in the loop below.
        if (json.contains("settings")) {
            const auto& settings = json["settings"];
            if (!settings.is_array()) {
                Fault(file, "mission list", "\"settings\" must be a list of mission files");
                return {};
            }
            for (std::size_t i = 0; i < settings.size(); ++i) {
                // Numbers follow the position in the list, counted from 1, and skipped entries
                // keep theirs: if the second of three is not a string, the others are still
                // missions 1 and 3.
                const std::string number = "mission " + std::to_string(i + 1);
                if (!settings[i].is_string()) {
                    Fault(file, number, "the list entry is not a mission file");
                    continue;
                }
                files.emplace_back(MissionFile(file, settings[i].get<std::string>()), number);
            }
        } else {
            files.emplace_back(file, "mission");
        }
        std::vector<Entry> entries;
        for (const auto& [path, number] : files) {
            Entry entry{path, number + " (" + path.stem().string() + ")", std::make_shared<GameMissionSetting>()};
            try {
                entry.setting->Read(ReadJson(path));
            } catch (const std::exception& error) {
                // One unreadable mission costs only its own entry; the rest still load.
                Fault(path, entry.name, std::string("cannot be read: ") + error.what());
                continue;
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    // The game's own list rules (one guid per mission), then each definition's.
    std::vector<Entry> Sound(std::vector<Entry> entries) {
        std::vector<std::shared_ptr<const GameMissionSetting>> settings;
        std::vector<std::string> names;
        for (const Entry& entry : entries) {
            settings.push_back(entry.setting);
            names.push_back(entry.file.string());
        }
        try {
            // Built only for the exception its constructor may throw, then discarded. Such a
            // failure marks the check as failed but removes no entry, so the missions still go on
            // to their own rules and to play.
            Core::Game::Mission::MissionSettingsHolder holder(settings, names);
        } catch (const std::exception& error) {
            // After a failed load the list can be empty, and front() would then be undefined
            // behaviour, hence the empty path.
            Fault(entries.empty() ? std::filesystem::path() : entries.front().file, "mission list", error.what());
        }
        std::vector<Entry> sound;
        for (Entry& entry : entries) {
            const std::vector<std::string> faults = FindMissionFaults(*entry.setting);
            for (const std::string& rule : faults) Fault(entry.file, entry.name, rule);
            // The entry is moved from only here, after its faults have been reported with its file
            // and name.
            if (faults.empty()) sound.push_back(std::move(entry));
        }
        return sound;
    }

    // Expects entries that passed the rules. With none it still prints the heading lines.
    void Play(const std::vector<Entry>& entries, int seeds) {
        _out << "Time limits are played at " << MissionBot::SwipesPerSecond << " swipes per second; " << seeds
             << " seeds per mission.\n";
        char line[160];
        std::snprintf(line, sizeof line, "%-28s %9s %11s  %s\n", "mission", "win rate", "mean steps", "lost by");
        _out << line;
        for (const Entry& entry : entries) {
            const BotSummary summary = MissionBot::PlaySeeds(entry.setting, seeds);
            // The 100.0 keeps the division in floating point: 3 wins on 20 seeds give 15, where 3
            // / 20 in integers would give 0.
            const double rate = seeds > 0 ? 100.0 * summary.won / seeds : 0.0;
            // A mission with no wins shows "-" for its mean, in a field of the same width of 11 so
            // that the columns stay aligned.
            if (summary.won > 0)
                std::snprintf(line, sizeof line, "%-28s %8.0f%% %11.1f  %s\n", entry.name.c_str(), rate,
                              summary.MeanSwipes(), summary.Losses().c_str());
            else
                std::snprintf(line, sizeof line, "%-28s %8.0f%% %11s  %s\n", entry.name.c_str(), rate, "-",
                              summary.Losses().c_str());
            _out << line;
            // The row is written before the fault, and a fault here fails the whole check even if
            // the definition passed its rules.
            if (const std::string fault = summary.Fault(); !fault.empty()) Fault(entry.file, entry.name, fault);
        }
    }

    bool IsSound() const { return _sound; }

private:
    std::ostream& _out;
    std::ostream& _err;
    bool _sound = true;
};

}  // namespace

bool MissionCheck::Run(const std::filesystem::path& file, int seeds, std::ostream& out, std::ostream& err) {
    Checker checker(out, err);
    // Loading must finish before the rules run, since the list rules need all the missions
    // together.
    const std::vector<Entry> sound = checker.Sound(checker.Load(file));
    checker.Play(sound, seeds);
    return checker.IsSound();
}

}  // namespace Tools::MissionCheck
