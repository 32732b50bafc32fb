#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/Presentation.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ads/AdNetwork.h"
#include "src/composition/CitySceneBuilder.h"
#include "src/composition/MissionEditorSceneBuilder.h"
#include "src/composition/ProjectContext.h"
#include "src/data/RegistryHolder.h"
#include "src/modes/MissionSettingsHolder.h"

namespace {

constexpr int BadUsage = 2;

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<Engine::Vector2Int> window;
    std::optional<std::string> screenshot;
    std::optional<double> adsFill;
    bool city = false;
    std::optional<int> missionEditor;
    Core::DeveloperOptions developer;
};

constexpr double TargetFrameSeconds = 1.0 / 60.0;

Engine::CommandLine Flags() {
    Engine::CommandLine flags;
    flags.Flag("--help", "show this help and exit")
        .Value("--data-dir", "DIR", "keep saves and preferences in DIR")
        .Flag("--headless", "no window and no sound")
        .Value("--frames", "N", "run N frames and exit")
        .Value("--window", "WxH", "the window's first size in pixels")
        .Value("--screenshot", "FILE", "after the last frame, save it as PNG (headless, every frame is drawn)")
        .Value("--ads-fill", "RATE", "the simulated ad network fills this share of requests (0 to 1)")
        .Flag("--fps", "show the frame rate in the top left corner")
        .Flag("--city", "open the city prototype instead of the game")
        .Value("--mission-editor", "N", "open the layout editor on mission N instead of the game");
    return flags;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "isomerge: %s (see isomerge --help)\n", message.c_str());
    return BadUsage;
}

// A window when there is a display, else the headless twin so the game still runs (and says why).
std::unique_ptr<Engine::IBackend> CreateBackend(const Options& options) {
    if (!options.headless) {
        try {
            return std::make_unique<Engine::SdlBackend>(options.window);
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("No window, running headless: ") + e.what());
        }
    }
    auto backend =
        std::make_unique<Engine::HeadlessBackend>(options.window.value_or(Engine::HeadlessBackend::DefaultSize));
    backend->SetPaced(!options.frames);
    // A run that ends in a screenshot draws every frame, so a frame that cannot be drawn shows in its log.
    backend->SetDrawing(options.screenshot.has_value());
    return backend;
}

// Whichever way main is left, the scene and the project's services go here, their last saves written while the
// cipher and the rest of the engine still stand, and never during the static destruction that follows main (the
// engine's services, the ad network's thread among them, stop when main's EngineServices goes).
class ShutdownOnExit {
public:
    ShutdownOnExit() = default;
    ~ShutdownOnExit() { Engine::FrameLoop::Shutdown(); }
    ShutdownOnExit(const ShutdownOnExit&) = delete;
    ShutdownOnExit& operator=(const ShutdownOnExit&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
    // Started first and stopped last: every engine service outlives the backend, the loop and the game.
    Engine::EngineServices engine;
    Engine::CommandLine flags = Flags();
    if (!flags.Parse(argc, argv)) return Fail(flags.Error());
    if (flags.Has("--help")) {
        std::fputs(flags.Usage("isomerge").c_str(), stdout);
        return 0;
    }
    Options options;
    options.headless = flags.Has("--headless");
    options.developer.showFps = flags.Has("--fps");
    options.city = flags.Has("--city");
    if (auto text = flags.Get("--frames")) {
        options.frames = Engine::CommandLine::ParseCount(*text);
        if (!options.frames) return Fail("--frames needs a whole number of frames, not '" + *text + "'");
    }
    if (auto text = flags.Get("--window")) {
        options.window = Engine::CommandLine::ParseSize(*text);
        if (!options.window) return Fail("--window needs WIDTHxHEIGHT in pixels, not '" + *text + "'");
    }
    if (auto file = flags.Get("--screenshot")) {
        if (file->empty()) return Fail("--screenshot needs a file name");
        options.screenshot = *file;
    }
    if (auto text = flags.Get("--ads-fill")) {
        options.adsFill = Engine::CommandLine::ParseFraction(*text);
        if (!options.adsFill) return Fail("--ads-fill needs a share from 0 to 1, not '" + *text + "'");
    }
    if (auto text = flags.Get("--mission-editor")) {
        options.missionEditor = Engine::CommandLine::ParseCount(*text);
        if (!options.missionEditor) return Fail("--mission-editor needs a mission number, not '" + *text + "'");
    }
    if (auto folder = flags.Get("--data-dir")) {
        if (folder->empty()) return Fail("--data-dir needs a folder");
        Engine::Application::SetDataDirectory(*folder);
    }

    try {
        if (options.adsFill) {
            auto settings = Engine::Ads::AdNetworkSettings::Load();
            settings.SetFillRate(*options.adsFill);
            Engine::Ads::AdNetwork::Install(std::make_shared<Engine::Ads::AdNetwork>(settings));
        }
        std::unique_ptr<Engine::IBackend> backend = CreateBackend(options);
        Engine::FrameLoop loop(*backend);
        Engine::Presentation presentation(loop);
        const ShutdownOnExit shutdown;

        auto& scenes = Engine::SceneManager::Instance();
        auto project = std::make_shared<Engine::DiContainer>();
        scenes.SetProjectContainer(project);
        Core::ProjectContext::Install(*project);
        Core::ProjectContext::RegisterScenes(options.developer);
        project->Build();
        std::string firstScene = Core::ProjectContext::FirstScene();
        if (options.missionEditor) {
            const int count =
                static_cast<int>(project->Resolve<Core::Game::Mission::MissionSettingsHolder>()->settings.size());
            if (*options.missionEditor < 1 || *options.missionEditor > count)
                return Fail("--mission-editor: there is no mission " + std::to_string(*options.missionEditor) +
                            "; the list has missions 1 to " + std::to_string(count));
            Core::MissionEditorSceneBuilder::SetMissionNumber(*options.missionEditor);
            firstScene = Core::MissionEditorSceneBuilder::SceneName;
        }
        // A window whose display goes away still writes the saves it owes before the process ends.
        if (!backend->IsHeadless()) {
            Engine::DisplayLoss::Watch([weakProject = std::weak_ptr<Engine::DiContainer>(project)] {
                if (const auto alive = weakProject.lock(); alive && alive->HasBinding<Core::Data::RegistryHolder>())
                    alive->Resolve<Core::Data::RegistryHolder>()->SavePending();
            });
        }
        if (options.city) firstScene = Core::CitySceneBuilder::SceneName;
        scenes.LoadScene(firstScene);

        // A headless run of N frames steps one target frame at a time, so it shows the same game however fast the
        // machine runs it (a screenshot after N frames sees finished animations).
        const bool fixedSteps = options.frames && backend->IsHeadless();
        loop.Run(options.frames ? *options.frames : -1, TargetFrameSeconds,
                 fixedSteps ? Engine::FrameTiming::Fixed : Engine::FrameTiming::Real);
        if (options.screenshot && !Engine::SdlImages::SaveScreenshot(*options.screenshot, backend->ScreenSize())) {
            Engine::Log::Error("Could not save the screenshot to " + *options.screenshot);
        }
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return 1;
    } catch (...) {
        Engine::Log::Error("The game stopped on an unknown error");
        return 1;
    }
    return 0;
}
