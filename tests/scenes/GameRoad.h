#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/board/GameEvents.h"
#include "src/board/GameSwipeDirection.h"
#include "src/board/GameUnitMap.h"
#include "src/board/GameUnitViewController.h"
#include "src/composition/ProjectContext.h"
#include "src/data/RegistryHolder.h"
#include "src/frame/Const.h"
#include "support/OfflineProbe.h"
#include "support/TestHost.h"
#include "support/TouchInjector.h"

namespace Scenes::Testing {

// The whole program on the headless host: the project container and the game's scenes, started from the first scene.
class GameRoad {
public:
    // Whether the menu has been entered before: the very first entry of an install goes to the first mission.
    enum class Entry { Returning, FreshInstall };

    // The game is offline: its connectivity probe goes to a local port where nothing listens. `prepare` may put
    // files into the fresh data folder before anything reads it, as an earlier run would have.
    explicit GameRoad(const std::function<void(const std::filesystem::path&)>& prepare = {},
                      Entry entry = Entry::Returning) {
        if (entry == Entry::Returning) Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1);
        if (prepare) prepare(host.DataDir());
        Core::ProjectContext::Install(host.ProjectContainer());
        Core::ProjectContext::RegisterScenes();
        // Each frame's saves are on disk when the next step of a test looks at the files.
        host.AfterEachFrame([this] {
            if (host.ProjectContainer().IsBuilt())
                host.ProjectContainer().Resolve<Core::Data::RegistryHolder>()->Writer().Flush();
        });
    }
    GameRoad(const GameRoad&) = delete;
    GameRoad& operator=(const GameRoad&) = delete;

    // Builds the project container (the caller may resolve from it first) and runs until the menu is up.
    void StartToMenu() {
        host.Boot(Core::ProjectContext::FirstScene());
        ASSERT_TRUE(host.StepUntil([this] { return InScene(Core::Const::MenuScene); }, 10))
            << "start-up never reached the menu";
        host.Step();
    }

    // Start-up, then the menu's play button, until the classic board is up.
    void Start() {
        StartToMenu();
        PlayFromMenu();
    }

    void PlayFromMenu() {
        finger->Click(Element("CentralPanel/PlayButton"));
        ASSERT_TRUE(host.StepUntil([this] { return InGameScene(); }, 90)) << "play never reached the board";
        host.Step();
    }

    bool InScene(const char* name) { return host.ActiveScene().name() == name; }
    bool InGameScene() { return InScene(Core::Const::GameScene); }

    // An element of the scene's layout or of a shown window, by its path under the canvas ("UpPanel/GemBalance").
    Engine::GameObject& Element(const std::string& path) {
        for (Engine::GameObject* root : host.ActiveScene().GetRootGameObjects()) {
            if (!root->GetComponent<Engine::Canvas>()) continue;
            if (Engine::Transform* found = root->transform().Find(path)) return found->gameObject();
        }
        throw std::logic_error("no element " + path + " in " + host.ActiveScene().name());
    }

    template <typename T>
    T& Scene() {
        return *host.ActiveScene().Container().Resolve<T>();
    }

    // The units in map order as "score@x,y".
    std::vector<std::string> Units() {
        std::vector<std::string> order;
        Scene<Core::Game::GameUnitMap>().Units().ForEach([&order](const Core::Game::Cell& cell, const auto& unit) {
            order.push_back(std::to_string(unit.Score) + "@" + std::to_string(cell.X) + "," + std::to_string(cell.Y));
        });
        return order;
    }

    // A finger stroke across the middle of the screen in the board's direction (its +X runs to the upper right,
    // its +Y to the upper left).
    void Swipe(Core::Game::GameSwipeDirection direction) {
        using Core::Game::GameSwipeDirection;
        const Engine::Vector2Int size = host.Backend().ScreenSize();
        const Engine::Vector2 centre{size.x * 0.5f, size.y * 0.5f};
        const float x = direction == GameSwipeDirection::Right || direction == GameSwipeDirection::Down ? 1.0f : -1.0f;
        const float y = direction == GameSwipeDirection::Up || direction == GameSwipeDirection::Right ? 1.0f : -1.0f;
        finger->Drag(centre, centre + Engine::Vector2{x * 90.0f, y * 60.0f}, 3);
    }

    enum class TurnEnd { Step, FullMap, None };

    // One stroke, then frames until its turn has ended and the board is at rest again (views that merged away are
    // destroyed at the update after that). What ended the turn, or None when no turn ended within two seconds.
    TurnEnd Play(Core::Game::GameSwipeDirection direction) {
        auto& events = Scene<Core::Game::GameEvents>();
        auto& views = Scene<Core::Game::GameUnitViewController>();
        int steps = 0;
        int fullMaps = 0;
        const auto onStep = events.Step.Subscribe([&steps] { ++steps; });
        const auto onFull = events.FullMap.Subscribe([&fullMaps] { ++fullMaps; });
        Swipe(direction);
        const bool ended = host.StepUntil([&] { return steps + fullMaps > 0 && views.IsReady(); }, 120);
        host.StepFrames(2);
        EXPECT_LE(steps + fullMaps, 1) << "one stroke is one turn";
        if (!ended) return TurnEnd::None;
        return steps ? TurnEnd::Step : TurnEnd::FullMap;
    }

    Engine::Testing::TestHost host;
    TestSupport::OfflineProbe offline{host.DataDir()};
    std::unique_ptr<TestSupport::TouchInjector> finger = std::make_unique<TestSupport::TouchInjector>(host);
};

// Keeps a data folder's saves past the host that wrote them, as a quit and a new start of the program would.
inline void CopySaves(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from / "AppData", to / "AppData",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace Scenes::Testing
