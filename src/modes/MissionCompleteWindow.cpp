/*
 * Shows the result of a won mission and leads on from it. Awake finds the elements and wires the
 * buttons, Constructor takes the services and the mission being played, and Show then fills in the
 * stars and the reward from the saved data and the open data. The star animation and the rewarded
 * ad both finish later, so their callbacks hold the window weakly and check it before use. The
 * gems shown at first are already paid; only a watched ad adds more from here.
 */
#include "src/modes/MissionCompleteWindow.h"

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "src/ads/IAdsFacade.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSettingHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/SceneProvider.h"
#include "src/meta/GemDataHolder.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/RewardedRequest.h"

namespace Core::Game::Mission {
namespace {

constexpr const char* DoubleRewardPlacement = "CompleteMissionPopup";
constexpr float FirstStarDelay = 0.25f;  // seconds of real time: the window does not wait for the game
// Shorter than the 0.35 seconds a star takes to grow, so neighbours overlap: the stars start at
// 0.25, 0.55 and 0.85 seconds and land at 0.6, 0.9 and 1.2.
constexpr float StarInterval = 0.3f;

// Fails at once when the layout and the code disagree on an element's component, instead of
// leaving a null reference for a later tap.
template <typename T>
T& ElementAt(Engine::GameObject& root, const std::string& path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error("The mission complete window's " + path + " has the wrong kind");
    return *found;
}

}  // namespace

void MissionCompleteWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _amountRewardText = &ElementAt<Engine::Text>(root, "Panel/RewardContent/Amount");
    _rewardText = &LayoutAsset::Element(root, "Panel/RewardText");
    _rewardContent = &LayoutAsset::Element(root, "Panel/RewardContent");
    // Stored in order, so index 0 is Star1. SetStars and AnimateStars both rely on this to match a
    // star with its count and its sound.
    for (int i = 1; i <= 3; ++i)
        _stars.emplace_back(&LayoutAsset::Element(root, "Panel/Stars/Star" + std::to_string(i)));
    _doubleRewardButton = &ElementAt<Engine::Button>(root, "Panel/DoubleRewardButton");
    // Pairs each button's path with the method it runs; a new button needs only a new row, and its
    // path must exist in the layout.
    const std::pair<const char*, void (MissionCompleteWindow::*)()> buttons[] = {
        {"Panel/DoubleRewardButton", &MissionCompleteWindow::OnDoubleReward},
        {"Panel/ToMenuButton", &MissionCompleteWindow::ToMenu},
        {"Panel/PlayAgainButton", &MissionCompleteWindow::RestartLevel},
        {"Panel/MissionsButton", &MissionCompleteWindow::OpenMissionsPanel},
        {"Panel/NextMissionButton", &MissionCompleteWindow::LoadNextMission}};
    // The member pointer is copied into each handler because the table is local and gone by the
    // time a button is tapped. The subscriptions are kept in the window, whose pointer the
    // handlers use.
    for (const auto& [path, action] : buttons)
        _subscriptions.push_back(
            ElementAt<Engine::Button>(root, path).onClick.Subscribe([this, action = action] { (this->*action)(); }));
}

void MissionCompleteWindow::Constructor(SceneProvider& sceneProvider, IWindowHandler& windowScenario,
                                        MissionDataHolder& missionDataHolder, GameLoader& gameLoader,
                                        Audio::AudioSystem& audioSystem, GameSettingHolder& gameSettingHolder,
                                        Ads::IAdsFacade& adsFacade, std::shared_ptr<Gem::GemDataHolder> gemDataHolder,
                                        GameScripts::InternetChecker::InternetCheckerController& internetChecker) {
    _sceneProvider = &sceneProvider;
    _windowScenario = &windowScenario;
    _missionDataHolder = &missionDataHolder;
    _gameLoader = &gameLoader;
    _audioSystem = &audioSystem;
    _gameSettingHolder = &gameSettingHolder;
    _adsFacade = &adsFacade;
    _gemDataHolder = std::move(gemDataHolder);
    _internetCheckerController = &internetChecker;
    // The cast gives null both when no setting is held and when the held one is not a mission, so
    // the check below covers both cases.
    _setting = std::dynamic_pointer_cast<const GameMissionSetting>(gameSettingHolder.Setting());
    if (!_setting) throw std::logic_error("The mission complete window opened without a mission being played");
}

// The gem holder is resolved as a shared pointer, unlike the other services, because the ad
// callback keeps its own copy of it.
void MissionCompleteWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    Constructor(*container.ResolveLongLived<SceneProvider>(), *container.ResolveLongLived<IWindowHandler>(),
                *container.ResolveLongLived<MissionDataHolder>(), *container.ResolveLongLived<GameLoader>(),
                *container.ResolveLongLived<Audio::AudioSystem>(), *container.ResolveLongLived<GameSettingHolder>(),
                *container.ResolveLongLived<Ads::IAdsFacade>(), container.Resolve<Gem::GemDataHolder>(),
                *container.ResolveLongLived<GameScripts::InternetChecker::InternetCheckerController>());
}

// The save data is read before SetStars, which shows its count, and the star sounds test it later
// too. The stars on screen are therefore the saved ones, while the pair in the open data decides
// only the reward. The pair must be exactly two ints: any other type in element 0, or empty open
// data, throws.
void MissionCompleteWindow::Show(const WindowSystem::OpenData& openData) {
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::WinPopupMission);
    BaseWindow::Show(openData);
    _missionSaveData = _missionDataHolder->GetMissionDataByGuid(_setting->Guid);
    SetStars();
    if (openData.empty() || openData[0].type() != typeid(std::pair<int, int>))
        throw std::invalid_argument("The mission complete window needs the pair (previous stars, new stars)");
    const auto [previous, stars] = std::any_cast<std::pair<int, int>>(openData[0]);
    GiveReward(previous, stars);
    _adsFacade->DestroyBanner();
}

// Hides all stars first, so a second call does not leave old ones showing. The animation comes
// last because it skips inactive stars.
void MissionCompleteWindow::SetStars() {
    for (const auto& star : _stars)
        if (star) star->SetActive(false);
    // Capped at the stars the layout has, so a larger saved count cannot index past the list; zero
    // or less shows none.
    const int shown = std::min<int>(_missionSaveData.stars, static_cast<int>(_stars.size()));
    for (int i = 0; i < shown; ++i)
        if (_stars[static_cast<std::size_t>(i)]) _stars[static_cast<std::size_t>(i)]->SetActive(true);
    AnimateStars();
}

void MissionCompleteWindow::GiveReward(int prevStars, int newStars) {
    // No value means there is no reward to show, and the amount, its label and the double button
    // are all hidden. A value of zero is still a value and would be shown as "+0".
    const std::optional<int> gems = _setting->GemsEarned(prevStars, newStars);
    if (!gems) {
        _rewardContent->SetActive(false);
        _rewardText->SetActive(false);
        _doubleRewardButton->gameObject().SetActive(false);
        return;
    }
    _rewardContent->SetActive(true);
    _rewardText->SetActive(true);
    // The double is offered only while it can be had: online, and with the ads started.
    _doubleRewardButton->gameObject().SetActive(_internetCheckerController->HasInternet() && _adsFacade->IsInit());
    // Paid with the stars at the winning swipe: the window only shows them.
    _giveGems = *gems;
    ShowReward(_giveGems);
}

void MissionCompleteWindow::ShowReward(int amount) {
    if (auto* text = _amountRewardText.Get()) text->text = "+" + std::to_string(amount);
}

// The flag is set before the request starts, so a second tap cannot start another. The callback
// carries the gem holder and the amount as they were at the tap, since it may have to pay without
// the window.
void MissionCompleteWindow::OnDoubleReward() {
    if (_doubleRequested) return;
    _doubleRequested = true;
    const Engine::WeakRef<MissionCompleteWindow> self(this);
    Engine::Task<bool> request = _adsFacade->ShowRewarded(
        DoubleRewardPlacement, [self, gems = _gemDataHolder, amount = _giveGems](RewardStatus status) {
            if (self) {
                self->OnShowedDoubleReward(status);
            } else if (status == RewardStatus::Success) {
                gems->AddGems(amount);  // watched to the end after the scene went: still earned
            }
        });
    // Offline the request ends unanswered: the button stays for another try.
    WhenUnanswered(std::move(request), [self] {
        // Reopens the offer only when the request ended without an answer; an answered one leaves
        // the flag set.
        if (self) self->_doubleRequested = false;
    }).Forget();
}

// Adds the reward a second time and shows the total: with 5 gems already paid, 5 more are added
// and the text becomes "+10". Any answer, success or not, hides the button and so ends the offer.
void MissionCompleteWindow::OnShowedDoubleReward(RewardStatus status) {
    if (status == RewardStatus::Success) {
        _gemDataHolder->AddGems(_giveGems);
        ShowReward(2 * _giveGems);
    }
    if (auto* button = _doubleRewardButton.Get()) button->gameObject().SetActive(false);
}

// Silent for stars the saved result does not reach: with two saved stars, the third star's sound
// is not played even if its method is called.
void MissionCompleteWindow::PlayStarSound(int atLeast, Audio::Sound sound) {
    if (_missionSaveData.stars < atLeast) return;
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(sound);
}

void MissionCompleteWindow::OnSetStar1() {
    PlayStarSound(1, Audio::Sound::WinStar1);
}

void MissionCompleteWindow::OnSetStar2() {
    PlayStarSound(2, Audio::Sound::WinStar2);
}

void MissionCompleteWindow::OnSetStar3() {
    PlayStarSound(3, Audio::Sound::WinStar3);
}

// Each shown star grows in after the one before and rings as it lands.
void MissionCompleteWindow::AnimateStars() {
    void (MissionCompleteWindow::*const landed[])() = {
        &MissionCompleteWindow::OnSetStar1, &MissionCompleteWindow::OnSetStar2, &MissionCompleteWindow::OnSetStar3};
    auto& tweens = Engine::TweenManager::Instance();
    // Bounded by both lists, so a star without a landing method is left unanimated.
    for (std::size_t i = 0; i < _stars.size() && i < std::size(landed); ++i) {
        Engine::GameObject* star = _stars[i].Get();
        if (!star || !star->activeSelf()) continue;
        Engine::Transform& transform = star->transform();
        // Shrunk now, not when the tween begins; otherwise a delayed star would stand at full size
        // until its turn and then vanish and grow.
        transform.SetLocalScale(Engine::Vector3{0.0f, 0.0f, 1.0f});
        const Engine::WeakRef<MissionCompleteWindow> self(this);
        // The getter and setter hold a plain reference to the star's transform, so the tween is
        // linked to the star's liveness token. The window is a separate object, which is why the
        // completion checks its own weak reference.
        tweens
            .To([&transform] { return transform.localScale(); },
                [&transform](Engine::Vector3 scale) { transform.SetLocalScale(scale); }, Engine::Vector3::One(), 0.35f)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(FirstStarDelay + StarInterval * static_cast<float>(i))
            .SetUpdate(true)
            .SetLink(star->LivenessToken())
            .OnComplete([self, action = landed[i]] {
                if (self) (self.Get()->*action)();
            });
    }
}

// Takes the current mission from the setting holder and falls back to the menu when no mission
// follows it.
void MissionCompleteWindow::LoadNextMission() {
    const auto current = std::dynamic_pointer_cast<const GameMissionSetting>(_gameSettingHolder->Setting());
    if (const auto next = _missionDataHolder->GetNextMission(current)) {
        _gameLoader->LoadMissionGame(next);
    } else {
        _sceneProvider->LoadMenuScene();
    }
}

void MissionCompleteWindow::ToMenu() {
    _sceneProvider->LoadMenuScene();
}

void MissionCompleteWindow::RestartLevel() {
    _sceneProvider->RestartCurrentScene();
}

// Asks for the missions list with empty open data; this window does not close itself here.
void MissionCompleteWindow::OpenMissionsPanel() {
    _windowScenario->ShowWindow(WindowSystem::WindowType::MissionPanelWindow, {});
}

}  // namespace Core::Game::Mission
