#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/DataHolder.h"
#include "src/board/GameData.h"
#include "src/board/IGameDataController.h"

namespace Core::Game {

// Keeps the classic board between visits; the file is written a frame after each change.
class GameDataHolder : public Data::DataHolder<GameData>, public IGameDataController {
public:
    GameDataHolder(std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                   std::shared_ptr<Data::RegistryHolder> registryHolder, std::string folder = {})
        : DataHolder(std::move(localDataProvider), std::move(registryHolder), std::move(folder)) {}

    void SaveUnits(std::optional<std::vector<GameUnitData>> units) override { Data().DataUnits = std::move(units); }
    GameData LoadGameData() override { return Data(); }

protected:
    GameData CreateDefault() override { return GameData{}; }
};

}  // namespace Core::Game
