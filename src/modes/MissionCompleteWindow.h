#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/ads/Rewarded.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/Sound.h"
#include "src/modes/MissionSaveData.h"

class IWindowHandler;
namespace Ads {
class IAdsFacade;
}
namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Core {
class SceneProvider;
}
namespace Core::Audio {
class AudioSystem;
}
namespace Core::Gem {
class GemDataHolder;
}
namespace Core::Game {
class GameLoader;
class GameSettingHolder;
}  // namespace Core::Game
namespace GameScripts::InternetChecker {
class InternetCheckerController;
}

namespace Core::Game::Mission {

class GameMissionSetting;
class MissionDataHolder;

// A won mission: its best stars, the gems an improved best earned (paid with the stars at the winning swipe, doubled
// once by a rewarded ad while one can be had), and the ways on: the next mission, a replay, the menu or the missions
// list.
class MissionCompleteWindow final : public WindowSystem::BaseWindow {
public:
    using RewardStatus = Modules::Ads::Formats::Rewarded::CallbackStatus;

    void Constructor(SceneProvider& sceneProvider, IWindowHandler& windowScenario, MissionDataHolder& missionDataHolder,
                     GameLoader& gameLoader, Audio::AudioSystem& audioSystem, GameSettingHolder& gameSettingHolder,
                     Ads::IAdsFacade& adsFacade, std::shared_ptr<Gem::GemDataHolder> gemDataHolder,
                     GameScripts::InternetChecker::InternetCheckerController& internetCheckerController);
    void Inject(Engine::DiContainer& container) override;

    // Element 0 of the open data is the pair (previous best stars, new stars).
    void Show(const WindowSystem::OpenData& openData) override;
    void SetStars();
    void GiveReward(int prevStars, int newStars);
    void ShowReward(int amount);
    void OnDoubleReward();
    void OnShowedDoubleReward(RewardStatus status);
    void OnSetStar1();
    void OnSetStar2();
    void OnSetStar3();

    void LoadNextMission();
    void ToMenu();
    void RestartLevel();
    void OpenMissionsPanel();

    int GivenGems() const { return _giveGems; }

protected:
    void Awake() override;

private:
    void PlayStarSound(int atLeast, Audio::Sound sound);
    void AnimateStars();

    Engine::WeakRef<Engine::Text> _amountRewardText;
    Engine::WeakRef<Engine::GameObject> _rewardText;
    Engine::WeakRef<Engine::GameObject> _rewardContent;
    std::vector<Engine::WeakRef<Engine::GameObject>> _stars;
    Engine::WeakRef<Engine::Button> _doubleRewardButton;
    std::vector<Engine::ScopedSubscription> _subscriptions;

    // Services of the window's own scene or of the project, which outlive it.
    SceneProvider* _sceneProvider = nullptr;
    IWindowHandler* _windowScenario = nullptr;
    MissionDataHolder* _missionDataHolder = nullptr;
    GameLoader* _gameLoader = nullptr;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    GameSettingHolder* _gameSettingHolder = nullptr;
    Ads::IAdsFacade* _adsFacade = nullptr;
    // Shared, not borrowed: the answer of a watched ad may come after this window's scene has gone.
    std::shared_ptr<Gem::GemDataHolder> _gemDataHolder;
    GameScripts::InternetChecker::InternetCheckerController* _internetCheckerController = nullptr;

    std::shared_ptr<const GameMissionSetting> _setting;
    MissionSaveData _missionSaveData;
    int _giveGems = 0;
    bool _doubleRequested = false;  // one rewarded request per window: a second tap while it runs is ignored
};

}  // namespace Core::Game::Mission
