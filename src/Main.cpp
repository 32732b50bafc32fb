/*
 * Turns the command line into settings, then runs the engine's frame loop on a headless backend.
 * The flags are checked before the backend is made, so a bad value ends the program with exit code
 * 2 before any scene is set up. An exception from the set-up or the loop is logged and becomes
 * exit code 1.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int BadUsage = 2;

struct Options {
    bool headless = false;
    // Empty when the flag is absent; main then passes -1 to the loop instead of a count.
    std::optional<int> frames;
    std::optional<Engine::Vector2Int> window;
};

Engine::CommandLine Flags() {
    Engine::CommandLine flags;
    flags.Flag("--help", "show this help and exit")
        .Value("--data-dir", "DIR", "keep saves and preferences in DIR")
        .Flag("--headless", "no window and no sound")
        .Value("--frames", "N", "run N frames and exit")
        .Value("--window", "WxH", "the window's first size in pixels");
    return flags;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "isomerge: %s (see isomerge --help)\n", message.c_str());
    return BadUsage;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::CommandLine flags = Flags();
    if (!flags.Parse(argc, argv)) return Fail(flags.Error());
    if (flags.Has("--help")) {
        std::fputs(flags.Usage("isomerge").c_str(), stdout);
        return 0;
    }
    Options options;
    options.headless = flags.Has("--headless");
    if (auto text = flags.Get("--frames")) {
        options.frames = Engine::CommandLine::ParseCount(*text);
        if (!options.frames) return Fail("--frames needs a whole number of frames, not '" + *text + "'");
    }
    if (auto text = flags.Get("--window")) {
        options.window = Engine::CommandLine::ParseSize(*text);
        if (!options.window) return Fail("--window needs WIDTHxHEIGHT in pixels, not '" + *text + "'");
    }
    // Chosen before the backend and scenes exist, so whatever they store later finds the folder
    // already set.
    if (auto folder = flags.Get("--data-dir")) {
        if (folder->empty()) return Fail("--data-dir needs a folder");
        Engine::Application::SetDataDirectory(*folder);
    }

    try {
        // Until the SDL window is wired in, every run is headless.
        Engine::HeadlessBackend backend(options.window.value_or(Engine::HeadlessBackend::DefaultSize));
        // A run with a count, such as --frames 100, is not paced; a run without one is.
        backend.SetPaced(!options.frames);
        Engine::FrameLoop loop(backend);

        auto& scenes = Engine::SceneManager::Instance();
        auto project = std::make_shared<Engine::DiContainer>();
        // The scene manager gets the container first, and the container is built before the scene
        // loads. The scene must be registered under the same name that LoadScene asks for.
        scenes.SetProjectContainer(project);
        scenes.RegisterScene("InitScene", [](Engine::Scene&) {});
        project->Build();
        scenes.LoadScene("InitScene");

        loop.Run(options.frames ? *options.frames : -1);
        Engine::FrameLoop::Shutdown();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return 1;
    }
    return 0;
}
