#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/ads/Rewarded.h"
#include "src/frame/BaseWindow.h"
#include "src/modes/MissionFailWindowOpenData.h"

class IWindowHandler;
namespace Ads {
class IAdsFacade;
}
namespace Engine {
class Button;
}
namespace Core {
class SceneProvider;
}
namespace Core::Audio {
class AudioSystem;
}
namespace Core::Game {
class GameController;
}
namespace GameScripts::InternetChecker {
class InternetCheckerController;
}

namespace Core::Game::Mission {

// A failed mission: after a full board a rewarded ad may clear room to play on; otherwise the menu, a replay or the
// missions list.
class MissionFailWindow final : public WindowSystem::BaseWindow {
public:
    using RewardStatus = Modules::Ads::Formats::Rewarded::CallbackStatus;

    void Constructor(SceneProvider& sceneProvider, IWindowHandler& windowScenario, Audio::AudioSystem& audioSystem,
                     GameController& gameController, Ads::IAdsFacade& adsFacade,
                     GameScripts::InternetChecker::InternetCheckerController& internetCheckerController);
    void Inject(Engine::DiContainer& container) override;

    // Element 0 of the open data is the MissionFailWindowOpenData.
    void Show(const WindowSystem::OpenData& openData) override;
    void OnAdContinue();
    void OnShowedRewardAd(RewardStatus status);

    void ToMenu();
    void RestartLevel();
    void OpenMissionsPanel();

    const MissionFailWindowOpenData& OpenData() const { return _missionFailWindowOpenData; }

protected:
    void Awake() override;

private:
    void PlayClick();

    Engine::WeakRef<Engine::Button> _adContinueButton;
    std::vector<Engine::ScopedSubscription> _subscriptions;

    // Services of the window's own scene or of the project, which outlive it.
    SceneProvider* _sceneProvider = nullptr;
    IWindowHandler* _windowScenario = nullptr;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    GameController* _gameController = nullptr;
    Ads::IAdsFacade* _adsFacade = nullptr;
    GameScripts::InternetChecker::InternetCheckerController* _internetCheckerController = nullptr;

    MissionFailWindowOpenData _missionFailWindowOpenData;
    bool _limitationFailed = false;   // once a limit has run out, no continue is offered again in this scene
    bool _continueRequested = false;  // one rewarded request at a time
};

}  // namespace Core::Game::Mission
