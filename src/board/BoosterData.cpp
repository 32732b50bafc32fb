/*
 * Turns authored booster files into BoosterData. Each field is checked before it is used, and a
 * bad one goes to the asset's Fail, so a caller gets a complete booster or an exception.
 */
#include "src/board/BoosterData.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "engine/render/Graphics.h"
#include "src/frame/LayoutAsset.h"

namespace Core::Game::Boosters {

BoosterData BoosterData::Load(const std::string& relativePath) {
    const LayoutAsset asset(relativePath, "booster");
    const nlohmann::ordered_json json = asset.Read();
    BoosterData data;
    // Checked first because value() below covers just a missing key; a number under "keyName"
    // would make it throw a JSON error that does not name the file.
    if (json.contains("keyName") && !json["keyName"].is_string()) asset.Fail("\"keyName\" must be a text");
    data.keyName = json.value("keyName", "");
    // A missing type, one that is not text, an unknown name and "None" itself all end as
    // BoosterType::None and fail in one place.
    const std::string type = json.contains("boosterType") && json["boosterType"].is_string()
                                 ? json["boosterType"].get<std::string>()
                                 : std::string();
    data.boosterType = BoosterTypeFromName(type);
    if (data.boosterType == BoosterType::None) asset.Fail("\"boosterType\" names no booster");
    const auto icon = json.contains("boosterIcon") && json["boosterIcon"].is_string()
                          ? Engine::Resources::Find(json["boosterIcon"].get<std::string>())
                          : std::nullopt;
    if (!icon) asset.Fail("the picture \"boosterIcon\" is not there");
    data.boosterIcon = Engine::Graphics::LoadSprite(icon->string());
    return data;
}

std::vector<BoosterData> BoosterData::LoadAll(const std::vector<std::string>& relativePaths) {
    std::vector<BoosterData> all;
    all.reserve(relativePaths.size());
    // Results keep the order of the paths, and one bad file ends the whole load.
    for (const auto& path : relativePaths) all.push_back(Load(path));
    return all;
}

}  // namespace Core::Game::Boosters
