#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "src/board/GameController.h"
#include "src/board/GameEvents.h"
#include "src/board/GameSwipeController.h"
#include "src/board/HintController.h"
#include "src/board/IGameDataController.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IVibrationSystem.h"
#include "tests/src/board/BoardFixture.h"
#include "tests/src/frame/PrefsFolder.h"

namespace Core::Game::Testing {

class RecordingVibration : public Vibration::IVibrationSystem {
public:
    void Vibrate(Vibration::VibrationType type) override { calls.push_back(type); }
    std::vector<Vibration::VibrationType> calls;
};

class MemoryGameData : public IGameDataController {
public:
    void SaveUnits(std::optional<std::vector<GameUnitData>> units) override {
        data.DataUnits = std::move(units);
        ++saves;
    }
    GameData LoadGameData() override { return data; }
    void StoreWithOwed() override { ++stores; }
    GameData data;
    int saves = 0;
    int stores = 0;  // calls to store the board at once
};

// Clean engine state around a test that steps frames and touches the preferences, with a seeded random source.
class EngineState : public Core::Testing::PrefsFolder {
public:
    EngineState() { Engine::Random::Seed(2024); }
};

// A whole board of one game scene without its pictures: the map, the loop and everything the loop talks to.
struct Turns {
    explicit Turns(std::shared_ptr<GameSetting> setting, bool classic = true) : board(std::move(setting)) {
        controller = std::make_unique<GameController>(swipes, board.holder, *board.map, board.views, score,
                                                      classic ? &saved : nullptr, vibration, *board.stage->audio,
                                                      events, board.hints);
        counters.push_back(events.Step.Subscribe([this] { ++steps; }));
        counters.push_back(events.FullMap.Subscribe([this] { ++fullMaps; }));
        counters.push_back(events.UpdateTotalScoreEvent.Subscribe([this] { ++scoreEvents; }));
    }

    // One swipe, then frames until the board is at rest and no turn is left.
    void Swipe(GameSwipeDirection direction) {
        swipes.Swipe(direction);
        board.Settle();
        for (int i = 0; i < 2; ++i) BoardStage::Frame();
    }

    EngineState engine;
    Board board;
    GameSwipeController swipes;
    TotalScoreHolder score;
    MemoryGameData saved;
    RecordingVibration vibration;
    GameEvents events;
    std::unique_ptr<GameController> controller;
    int steps = 0;
    int fullMaps = 0;
    int scoreEvents = 0;
    std::vector<Engine::ScopedSubscription> counters;
};

}  // namespace Core::Game::Testing
