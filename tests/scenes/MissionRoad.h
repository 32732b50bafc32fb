#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameRoad.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/services/ads/AdNetwork.h"
#include "src/ads/IAdsFacade.h"
#include "src/board/GameLoader.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/GemDataHolder.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionSettingsHolder.h"
#include "support/LoopbackHttpServer.h"

namespace Scenes::Testing {

// The whole game on its way into the missions. An earlier start has been through the menu, so the menu stays up;
// with `online` the connectivity probe answers from a local server and the ads facade finds the network, so the
// rewarded offers can be made.
class MissionRoad {
public:
    // `prepare` may put files into the data folder's assets (a mission list of the test's own) before the project
    // reads them.
    explicit MissionRoad(bool online = false, const std::function<void(const std::filesystem::path&)>& prepare = {})
        : road([&prepare](const std::filesystem::path& dataDir) {
              Engine::PlayerPrefs::SetInt(Core::Const::AmountLaunchApp, 1);
              if (prepare) prepare(dataDir / "assets");
          }) {
        if (!online) return;
        _server = std::make_unique<TestSupport::LoopbackHttpServer>(204);
        // The offline settings with the connectivity probe turned to the local server.
        TestSupport::OfflineProbe::WriteSettings(road.host.DataDir(), _server->Url());
        Engine::Settings::Reload();
        TestSupport::OfflineProbe::SetAdsOnline(true);
    }

    Core::Game::Mission::MissionDataHolder& Progress() {
        return *road.host.ProjectContainer().Resolve<Core::Game::Mission::MissionDataHolder>();
    }
    const Core::Game::Mission::MissionSettingsHolder& Missions() {
        return *road.host.ProjectContainer().Resolve<Core::Game::Mission::MissionSettingsHolder>();
    }
    const std::shared_ptr<const Core::Game::Mission::GameMissionSetting>& Mission(int number) {
        return Missions().settings.at(static_cast<std::size_t>(number - 1));
    }
    Core::Gem::GemDataHolder& Wallet() { return *road.host.ProjectContainer().Resolve<Core::Gem::GemDataHolder>(); }
    Core::WindowSystem::WindowScenario& Windows() { return road.Scene<Core::WindowSystem::WindowScenario>(); }
    Ads::IAdsFacade& AdsFacade() { return *road.host.ProjectContainer().Resolve<Ads::IAdsFacade>(); }

    // From the menu straight into a mission, as a tap on the list does.
    void PlayMission(int number) {
        road.Scene<Core::Game::GameLoader>().LoadMissionGame(Mission(number));
        ASSERT_TRUE(road.host.StepUntil([this] { return road.InScene(Core::Const::MissionScene); }, 10));
        road.host.Step();
    }

    // Frames until the probe has answered and the ads have started, with a rewarded ad loaded; the server answers
    // in real time, so each frame also gives it a moment.
    void WaitUntilOnline() {
        auto checker = road.host.ProjectContainer().Resolve<GameScripts::InternetChecker::InternetCheckerController>();
        ASSERT_TRUE(road.host.StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return checker->HasInternet() && AdsFacade().IsInit();
            },
            600));
        road.host.StepFrames(30);  // the first rewarded ad loads after the start
    }

    // Taps a rewarded offer, waits for the ad on the host's network, then closes it as the viewer would: watched to
    // the end or closed early.
    void WatchAd(const std::string& button, bool toTheEnd = true) {
        road.finger->Click(road.Element(button));
        auto& network = road.host.AdNetwork();
        ASSERT_TRUE(road.host.StepUntil([&] { return network.OnScreenFormat().has_value(); }, 120));
        ASSERT_TRUE(network.CloseOnScreenAd(toTheEnd));
        road.host.StepFrames(5);
    }

    // Writes a file under the assets of the data folder (within `prepare`).
    static void WriteAsset(const std::filesystem::path& assets, const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((assets / relative).parent_path());
        std::ofstream(assets / relative) << text;
    }

    GameRoad road;

private:
    std::unique_ptr<TestSupport::LoopbackHttpServer> _server;
};

}  // namespace Scenes::Testing
