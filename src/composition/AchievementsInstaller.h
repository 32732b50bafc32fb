#pragma once

#include "engine/di/IInstaller.h"

namespace DI {

// The place of the achievement handlers once they exist; today it binds nothing and no scene holds it.
class AchievementsInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer&) override {}
};

}  // namespace DI
