#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/board/GameData.h"
#include "src/board/IGameDataController.h"
#include "src/data/DataHolder.h"

namespace Core::Game {

// Keeps the classic board between visits; the file is written a frame after each change.
class GameDataHolder : public Data::DataHolder<GameData>, public IGameDataController {
public:
    GameDataHolder(std::shared_ptr<Data::ILocalDataProvider> localDataProvider,
                   std::shared_ptr<Data::RegistryHolder> registryHolder, std::string folder = {})
        : DataHolder(std::move(localDataProvider), std::move(registryHolder), std::move(folder)) {}

    void SaveUnits(std::optional<std::vector<GameUnitData>> units) override { Data().DataUnits = std::move(units); }
    GameData LoadGameData() override { return Data(); }
    void StoreWithOwed() override { Registry().SaveOwedTogether(); }
    // The older slots, else no board, take the place of a saved board that does not fit.
    void FitToBoard(int width, int height) override {
        _boardWidth = width;
        _boardHeight = height;
        RecheckLoaded();
    }

protected:
    GameData CreateDefault() override { return GameData{}; }
    std::string Damage(const GameData& record) override { return record.Damage(_boardWidth, _boardHeight); }

private:
    int _boardWidth = 0;  // 0 until the board is known: then only what no board allows is refused
    int _boardHeight = 0;
};

}  // namespace Core::Game
