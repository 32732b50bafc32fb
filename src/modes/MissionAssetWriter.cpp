#include "src/modes/MissionAssetWriter.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionBot.h"

namespace Core::Game::Mission {

namespace {

using Json = nlohmann::ordered_json;

constexpr int CheckSeeds = 20;

bool IsScalar(const Json& value) {
    return !value.is_object() && !value.is_array();
}

std::string Scalar(const Json& value) {
    return value.dump(-1, ' ', false);
}

void Append(std::string& out, const Json& value, int depth, bool inList) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        const bool flat = inList && std::all_of(value.begin(), value.end(), IsScalar);
        if (flat) {
            out += "{ ";
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                out += (first ? "" : ", ") + Scalar(key) + ": " + Scalar(item);
                first = false;
            }
            out += " }";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            out += (first ? "" : ",\n") + indent + "  " + Scalar(key) + ": ";
            Append(out, item, depth + 1, false);
            first = false;
        }
        out += "\n" + indent + "}";
        return;
    }
    if (value.is_array()) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        if (std::all_of(value.begin(), value.end(), IsScalar)) {
            out += "[";
            for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Scalar(value[i]);
            out += "]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += (i ? ",\n" : "") + indent + "  ";
            Append(out, value[i], depth + 1, true);
        }
        out += "\n" + indent + "]";
        return;
    }
    out += Scalar(value);
}

}  // namespace

std::string MissionAssetWriter::Format(const Json& json) {
    std::string out;
    Append(out, json, 0, false);
    return out + "\n";
}

std::string MissionAssetWriter::Write(const std::filesystem::path& file, const GameMissionSetting& mission) {
    const auto checked = std::make_shared<GameMissionSetting>(mission);
    if (const auto faults = Bot::MissionBot::Check(checked, CheckSeeds); !faults.empty()) return faults.front();
    Json json;
    mission.Write(json);
    // Written beside the asset first, so a failed write leaves the old file whole.
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << Format(json);
        if (!out) return "cannot write " + part.string();
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) return "cannot replace " + file.string() + ": " + error.message();
    return {};
}

}  // namespace Core::Game::Mission
