#pragma once

#include <functional>
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/IInstaller.h"
#include "src/board/DeviceOrientationDetect.h"
#include "src/board/DeviceOrientationManager.h"
#include "src/board/GameSwipeController.h"
#include "src/composition/ClassicGameInstaller.h"
#include "support/TestHost.h"
#include "support/TouchInjector.h"

namespace Core::Game::Testing {

// The input services exactly as both game scenes bind them.
class InputServicesInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override { DI::ClassicGameInstaller::BindInput(container); }
};

// A headless game scene holding the input services (and what a test adds), with a finger on its screen.
class InputScene {
public:
    using Builder = std::function<void(Engine::Scene&)>;

    explicit InputScene(Engine::Vector2Int screen = Engine::HeadlessBackend::DefaultSize, Builder extra = {}) {
        host.Backend().SetScreenSize(screen);
        // Joined before the first frame, as the game's window is, so that frame already has its input.
        finger = std::make_unique<TestSupport::TouchInjector>(host);
        host.RegisterScene("GameScene", [extra = std::move(extra)](Engine::Scene& scene) {
            scene.AddInstaller<InputServicesInstaller>();
            if (extra) extra(scene);
        });
        host.Boot("GameScene");
    }

    template <typename T>
    T& Get() {
        return *host.ActiveScene().Container().Resolve<T>();
    }
    // The window takes a new size, seen from the next frame on.
    void Resize(Engine::Vector2Int size) {
        host.Backend().SetScreenSize(size);
        host.Step();
    }

    Engine::Testing::TestHost host;
    std::unique_ptr<TestSupport::TouchInjector> finger;
};

}  // namespace Core::Game::Testing
