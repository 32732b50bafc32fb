#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInstaller.h"

namespace Engine {
class Template;
}

namespace DI {

// The user interface of both game scenes. The mission bar and the mission panel join at the head of this list with
// the missions; today it is the window service over the scene's window templates.
class GameUiInstaller final : public Engine::IInstaller {
public:
    using WindowPool = std::vector<std::shared_ptr<const Engine::Template>>;

    explicit GameUiInstaller(WindowPool baseWindows) : _baseWindows(std::move(baseWindows)) {}

    void Install(Engine::DiContainer& container) override;

private:
    WindowPool _baseWindows;
};

}  // namespace DI
