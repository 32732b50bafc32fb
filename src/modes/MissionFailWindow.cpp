/*
 * Runs the window of a failed mission. Awake ties the buttons to their methods, Inject fills in
 * the services, and Show reads why the mission failed and decides whether a continue is offered.
 * The continue runs from OnAdContinue through a rewarded ad to OnShowedRewardAd, which frees units
 * on the board and hides the window. Injection must come before Show and before any button action,
 * as both work through those services.
 */
#include "src/modes/MissionFailWindow.h"

#include <any>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/scene/GameObject.h"
#include "src/ads/IAdsFacade.h"
#include "src/board/GameController.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/SceneProvider.h"
#include "src/modes/RewardedRequest.h"

namespace Core::Game::Mission {
namespace {

constexpr const char* ContinuePlacement = "FailMission";
constexpr int ContinueFreedUnits = 3;

// Fetches the component of kind T at a layout path. A wrong kind throws with the path in its
// message, so a layout mistake shows up when the window awakes and not at the first tap.
template <typename T>
T& ElementAt(Engine::GameObject& root, const std::string& path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error("The mission fail window's " + path + " has the wrong kind");
    return *found;
}

}  // namespace

void MissionFailWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _adContinueButton = &ElementAt<Engine::Button>(root, "Panel/AdContinueButton");
    // The table of member pointers lets one loop make all the subscriptions. They are kept in
    // `_subscriptions` and end with the window, so the captured `this` stays valid for every call.
    const std::pair<const char*, void (MissionFailWindow::*)()> buttons[] = {
        {"Panel/AdContinueButton", &MissionFailWindow::OnAdContinue},
        {"Panel/ToMenuButton", &MissionFailWindow::ToMenu},
        {"Panel/PlayAgainButton", &MissionFailWindow::RestartLevel},
        {"Panel/MissionsButton", &MissionFailWindow::OpenMissionsPanel}};
    for (const auto& [path, action] : buttons)
        _subscriptions.push_back(
            ElementAt<Engine::Button>(root, path).onClick.Subscribe([this, action = action] { (this->*action)(); }));
}

void MissionFailWindow::Constructor(SceneProvider& sceneProvider, IWindowHandler& windowScenario,
                                    Audio::AudioSystem& audioSystem, GameController& gameController,
                                    Ads::IAdsFacade& adsFacade,
                                    GameScripts::InternetChecker::InternetCheckerController& internetChecker) {
    // Addresses are kept, not owned, so each service has to outlive the window; Inject resolves
    // long-lived ones to meet that.
    _sceneProvider = &sceneProvider;
    _windowScenario = &windowScenario;
    _audioSystem = &audioSystem;
    _gameController = &gameController;
    _adsFacade = &adsFacade;
    _internetCheckerController = &internetChecker;
}

void MissionFailWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    Constructor(*container.ResolveLongLived<SceneProvider>(), *container.ResolveLongLived<IWindowHandler>(),
                *container.ResolveLongLived<Audio::AudioSystem>(), *container.ResolveLongLived<GameController>(),
                *container.ResolveLongLived<Ads::IAdsFacade>(),
                *container.ResolveLongLived<GameScripts::InternetChecker::InternetCheckerController>());
}

void MissionFailWindow::Show(const WindowSystem::OpenData& openData) {
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::FailPopup);
    BaseWindow::Show(openData);
    // The type is compared before the cast, so missing or wrong open data ends in an error that
    // names what is needed instead of a bare bad_any_cast.
    if (openData.empty() || openData[0].type() != typeid(MissionFailWindowOpenData))
        throw std::invalid_argument("The mission fail window needs its MissionFailWindowOpenData");
    _missionFailWindowOpenData = std::any_cast<MissionFailWindowOpenData>(openData[0]);
    // Set here and cleared nowhere: a show with FailMission followed by one with FullMap still
    // gives `offered` as false.
    if (_missionFailWindowOpenData.failType == FailType::FailMission) _limitationFailed = true;
    // A continue only helps a full board, and only while an ad can be had: online, with the ads started.
    const bool offered = !_limitationFailed && _internetCheckerController->HasInternet() && _adsFacade->IsInit();
    _adContinueButton->gameObject().SetActive(offered);
    _adsFacade->DestroyBanner();
}

void MissionFailWindow::OnAdContinue() {
    if (_continueRequested) return;
    // Raised before the request goes out, so a second tap returns at the check above until an
    // answer, or the lack of one, lowers it.
    _continueRequested = true;
    // The request may outlast the window, so both callbacks hold it weakly and do nothing once it
    // is gone.
    const Engine::WeakRef<MissionFailWindow> self(this);
    Engine::Task<bool> request = _adsFacade->ShowRewarded(ContinuePlacement, [self](RewardStatus status) {
        if (self) self->OnShowedRewardAd(status);
    });
    // Offline the request ends unanswered: the continue stays for another try.
    WhenUnanswered(std::move(request), [self] {
        if (self) self->_continueRequested = false;
    }).Forget();
}

// A watched ad clears room on a full board and play goes on from where it stood; any other answer leaves the window
// as it was, its continue still there to try again.
void MissionFailWindow::OnShowedRewardAd(RewardStatus status) {
    _continueRequested = false;
    // The fail type is tested along with the ad's status because freed cells cannot bring back a
    // limit that has run out.
    if (status != RewardStatus::Success || _missionFailWindowOpenData.failType != FailType::FullMap) return;
    _gameController->DestroyRandom(ContinueFreedUnits);
    Hide();
}

void MissionFailWindow::PlayClick() {
    // The audio system is held weakly; when it is gone the click is silent and the button's action
    // still runs.
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
}

void MissionFailWindow::ToMenu() {
    PlayClick();
    _sceneProvider->LoadMenuScene();
    Hide();
}

void MissionFailWindow::RestartLevel() {
    PlayClick();
    _sceneProvider->RestartCurrentScene();
    Hide();
}

void MissionFailWindow::OpenMissionsPanel() {
    PlayClick();
    // No Hide follows, unlike in ToMenu and RestartLevel, which leave the current scene run
    // behind.
    _windowScenario->ShowWindow(WindowSystem::WindowType::MissionPanelWindow, {});
}

}  // namespace Core::Game::Mission
