/*
 * Checks mission files in stages: Load turns the file into entries, Sound keeps those whose
 * definitions have no faults, and Play runs the bot on what is left and prints the table. For a
 * list, the win rates then go through JudgeRamp, which compares neighbouring missions. Faults do
 * not stop the run; they are written as they are found and clear one shared flag, which Run
 * returns at the end. A mission that fails one stage is left out of the next, while the others
 * carry on.
 */
#include "tools/missioncheck/MissionCheck.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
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
    int number = 0;    // its place in the list, from 1; 0 for a file given alone
    std::shared_ptr<GameMissionSetting> setting;
};

// Throws when the file cannot be opened and when its text is not valid JSON; both callers turn the
// exception's message into a fault.
nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

// A list names its missions by their asset paths under assets/, written without ".json".
std::filesystem::path MissionFile(const std::filesystem::path& list, const std::string& asset) {
    // Going up twice from assets/Missions/MissionList.json gives assets, so the entry
    // Missions/First becomes assets/Missions/First.json. The suffix is appended, not swapped in,
    // so a name such as Part1.2 keeps its ".2".
    std::filesystem::path file = list.parent_path().parent_path() / asset;
    if (file.extension() != ".json") file += ".json";
    return file;
}

// Rounds for display only: 64.6 prints as 65, while the ramp's rules compare the unrounded rates.
std::string Whole(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Carries one check from start to end. Load has to run before Play, since it decides whether the
// ramp is judged, and one object serves one Play, because the played rows are never cleared.
class Checker {
public:
    Checker(std::ostream& out, std::ostream& err) : _out(out), _err(err) {}

    void Fault(const std::filesystem::path& file, const std::string& mission, const std::string& rule) {
        _err << file.string() << ": " << mission << ": " << rule << '\n';
        _sound = false;
    }
    // A file that cannot be read is not known to be a list or a mission: it is named by itself.
    void Fault(const std::filesystem::path& file, const std::string& rule) {
        _err << file.string() << ": " << rule << '\n';
        _sound = false;
    }

    // Reads the list's missions, or the one mission the file holds, in play order.
    std::vector<Entry> Load(const std::filesystem::path& file) {
        nlohmann::ordered_json json;
        try {
            json = ReadJson(file);
        } catch (const std::exception& error) {
            Fault(file, std::string("cannot be read: ") + error.what());
            return {};
        }
        struct Listed {
            std::filesystem::path file;
            std::string name;
            int number;
        };
        std::vector<Listed> files;
        // A top-level "settings" key is the sole sign of a list; other readable JSON is treated as
        // a single mission.
        _isList = json.is_object() && json.contains("settings");
        if (_isList) {
            const auto& settings = json["settings"];
            if (!settings.is_array()) {
                Fault(file, "mission list", "\"settings\" must be a list of mission files");
                return {};
            }
            for (std::size_t i = 0; i < settings.size(); ++i) {
                const std::string number = "mission " + std::to_string(i + 1);
                if (!settings[i].is_string()) {
                    Fault(file, number, "the list entry is not a mission file");
                    // The bad entry is skipped but the count is not closed up: if the second of
                    // three is bad, the others stay missions 1 and 3, and the ramp will not treat
                    // them as neighbours.
                    continue;
                }
                files.push_back({MissionFile(file, settings[i].get<std::string>()), number, static_cast<int>(i + 1)});
            }
        } else {
            files.push_back({file, "mission", 0});
        }
        std::vector<Entry> entries;
        // The names shift here: number is the text "mission 3", and place is the integer 3, or 0
        // for a file given alone.
        for (const auto& [path, number, place] : files) {
            Entry entry{path, number + " (" + path.stem().string() + ")", place,
                        std::make_shared<GameMissionSetting>()};
            try {
                entry.setting->Read(ReadJson(path));
            } catch (const std::exception& error) {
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
            // The holder is built only for the checks in its constructor, which reports a broken
            // list rule by throwing, and is then dropped. Such a fault is filed under the first
            // entry's file and removes no mission, so the definitions below are still checked.
            Core::Game::Mission::MissionSettingsHolder holder(settings, names);
        } catch (const std::exception& error) {
            Fault(entries.empty() ? std::filesystem::path() : entries.front().file, "mission list", error.what());
        }
        std::vector<Entry> sound;
        for (Entry& entry : entries) {
            const std::vector<std::string> faults = FindMissionFaults(*entry.setting);
            // All of a mission's faults are reported, not just the first. The entry is moved out
            // only afterwards, because the loop still needs its file and name.
            for (const std::string& rule : faults) Fault(entry.file, entry.name, rule);
            if (faults.empty()) sound.push_back(std::move(entry));
        }
        return sound;
    }

    void Play(const std::vector<Entry>& entries, int seeds) {
        _out << "Time limits are played at " << MissionBot::SwipesPerSecond << " swipes per second; " << seeds
             << " seeds per mission.\n";
        char line[200];
        std::snprintf(line, sizeof line, "%-28s %9s %11s %8s  %s\n", "mission", "win rate", "mean steps", "change",
                      "lost by");
        _out << line;
        std::optional<double> before;
        for (const Entry& entry : entries) {
            const BotSummary summary = MissionBot::PlaySeeds(entry.setting, seeds);
            const double rate = 100.0 * summary.won / seeds;
            std::string change = "";
            // The change is measured from the row printed above, even if missions between the two
            // were left out, whereas the ramp needs consecutive numbers. With 20 seeds, 13 wins
            // after a mission at 80% give 65% and "-15".
            if (before) change = (rate >= *before ? "+" : "") + Whole(rate - *before);
            // The mean is asked for only when there is a win to average; otherwise the column
            // shows a dash. The temporary strings behind the c_str() calls live until the whole
            // call has finished.
            std::snprintf(line, sizeof line, "%-28s %8.0f%% %11s %8s  %s\n", entry.name.c_str(), rate,
                          summary.won > 0 ? OneDecimal(summary.MeanSwipes()).c_str() : "-", change.c_str(),
                          summary.Losses().c_str());
            _out << line;
            before = rate;
            if (const std::string fault = summary.Fault(); !fault.empty()) {
                Fault(entry.file, entry.name, fault);
                // A mission with a fault of its own is still recorded, but as not won, which keeps
                // it out of the ramp's figures and stops the next mission from being compared with
                // it.
                _played.push_back({&entry, rate, false});
            } else {
                _played.push_back({&entry, rate, true});
            }
        }
        if (_isList) JudgeRamp();
    }

    bool IsSound() const { return _sound; }

private:
    // Points into the vector passed to Play, so it must not be used once that vector is gone;
    // JudgeRamp reads it before Play returns.
    struct Played {
        const Entry* entry;
        double rate;
        bool won;
    };

    // The list's ramp: a fault for each mission that breaks a rule, then its figures.
    void JudgeRamp() {
        // Rows are built in the order of _played, so the row index in each fault also finds the
        // matching entry there.
        std::vector<MissionCheck::RampRow> rows;
        for (const Played& played : _played)
            rows.push_back({played.entry->number, played.entry->name, played.rate, played.won});
        const MissionCheck::RampVerdict verdict = MissionCheck::JudgeRamp(rows);
        for (const auto& [row, rule] : verdict.faults) Fault(_played[row].entry->file, _played[row].entry->name, rule);
        if (!verdict.figures.empty()) _out << verdict.figures << '\n';
    }

    std::ostream& _out;
    std::ostream& _err;
    bool _sound = true;
    bool _isList = false;
    std::vector<Played> _played;
};

}  // namespace

// Walks the rows once, collecting faults and remembering the lowest and steepest missions for the
// summary line. The pointers refer to elements of rows, which does not change meanwhile. Ties keep
// the earlier mission, since the comparisons are strict.
MissionCheck::RampVerdict MissionCheck::JudgeRamp(const std::vector<RampRow>& rows) {
    RampVerdict verdict;
    const RampRow* lowestEasy = nullptr;
    const RampRow* lowest = nullptr;
    const RampRow* steepest = nullptr;
    double steepestStep = 0.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RampRow& now = rows[i];
        if (!now.won) continue;
        const bool easy = now.number <= Ramp::EasyMissions;
        // Only the mission right before it in the list sets the step; a faulty one between breaks the chain.
        const RampRow* before =
            i > 0 && rows[i - 1].won && rows[i - 1].number + 1 == now.number ? &rows[i - 1] : nullptr;
        if (easy && (!lowestEasy || now.rate < lowestEasy->rate)) lowestEasy = &now;
        if (!lowest || now.rate < lowest->rate) lowest = &now;
        const double step = before ? before->rate - now.rate : 0.0;
        // The first comparable pair is taken whatever its sign, so in a list that only gets
        // easier, such as 60% then 70%, the largest step is reported as -10.
        if (before && (!steepest || step > steepestStep)) {
            steepest = &now;
            steepestStep = step;
        }
        const std::string rate = Whole(now.rate) + "%";
        // An early mission at 25% gets only the stricter message, not both. The step rule below is
        // separate: mission 10 at 55% after mission 9 at 100% breaks the early limit and, being 45
        // points harder, the step limit too.
        if (easy && now.rate < Ramp::EasyWinRate)
            verdict.faults.emplace_back(i, "won on " + rate + " of the seeds, below the " + Whole(Ramp::EasyWinRate) +
                                               "% each of the first " + std::to_string(Ramp::EasyMissions) +
                                               " missions needs");
        else if (now.rate < Ramp::LowestWinRate)
            verdict.faults.emplace_back(i, "won on " + rate + " of the seeds, below the " + Whole(Ramp::LowestWinRate) +
                                               "% every mission needs");
        // Exactly 40 points, such as 90% to 50%, still passes.
        if (before && step > Ramp::LargestStep)
            verdict.faults.emplace_back(
                i, Whole(step) + " points harder than " + before->name + " (at most " + Whole(Ramp::LargestStep) + ")");
    }
    // With no mission won there is nothing to sum up; the figures stay empty and the caller prints
    // no ramp line.
    if (!lowest) return verdict;
    const auto at = [](const RampRow* row) {
        // Only lowestEasy can be null here, when missions were won but none of them among the
        // first ten.
        return row ? row->name + " at " + Whole(row->rate) + "%" : std::string("none");
    };
    verdict.figures = "Ramp: the first " + std::to_string(Ramp::EasyMissions) + " missions at least " +
                      Whole(Ramp::EasyWinRate) + "% (lowest " + at(lowestEasy) + "); every mission at least " +
                      Whole(Ramp::LowestWinRate) + "% (lowest " + at(lowest) + "); at most " +
                      Whole(Ramp::LargestStep) + " points harder than the one before (largest " +
                      (steepest ? Whole(steepestStep) + " points, " + steepest->name : std::string("none")) + ")";
    return verdict;
}

bool MissionCheck::Run(const std::filesystem::path& file, int seeds, std::ostream& out, std::ostream& err) {
    // Besides keeping the check short, the lower bound protects Play, which divides by the number
    // of seeds.
    if (seeds < 1 || seeds > MaxSeeds) {
        err << "missioncheck: the seeds must be a whole number from 1 to " << MaxSeeds << ", not " << seeds << '\n';
        return false;
    }
    Checker checker(out, err);
    // The entries are kept in a local because Play stores pointers to them. Missions dropped on
    // the way have already cleared the flag, so the result is false even if the bot wins all the
    // rest.
    const std::vector<Entry> sound = checker.Sound(checker.Load(file));
    checker.Play(sound, seeds);
    return checker.IsSound();
}

}  // namespace Tools::MissionCheck
