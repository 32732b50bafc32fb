/*
 * Shows the final score and turns two button clicks into scene changes. Awake finds the score text
 * and the buttons by their paths under the window's root, and Inject resolves the services and
 * hands them to Constructor. Show reads the score holder and the clicks use the scene provider,
 * both without a null check, so Inject must have run before either.
 */
#include "src/modes/CompleteWindow.h"

#include <stdexcept>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/SceneProvider.h"

namespace Core::Game::UI {
namespace {

// A missing component throws with its path, so a mistake in the layout surfaces when the window
// awakes and not later as a button that does nothing.
template <typename T>
T& ElementAt(Engine::GameObject& root, const char* path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error(std::string("The result window's ") + path + " has the wrong kind");
    return *found;
}

}  // namespace

void CompleteWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _scoreValue = &ElementAt<Engine::Text>(root, "Panel/ScoreValue");
    // The handlers capture this, so their subscriptions are kept in the window and end with it.
    _subscriptions.push_back(
        ElementAt<Engine::Button>(root, "Panel/ToMenuButton").onClick.Subscribe([this] { ToMenu(); }));
    _subscriptions.push_back(
        ElementAt<Engine::Button>(root, "Panel/PlayAgainButton").onClick.Subscribe([this] { RestartLevel(); }));
}

void CompleteWindow::Constructor(TotalScoreHolder& totalScoreHolder, SceneProvider& sceneProvider,
                                 Audio::AudioSystem& audioSystem) {
    _totalScoreHolder = &totalScoreHolder;
    _sceneProvider = &sceneProvider;
    _audioSystem = &audioSystem;
}

void CompleteWindow::Inject(Engine::DiContainer& container) {
    BaseWindow::Inject(container);
    Constructor(*container.ResolveLongLived<TotalScoreHolder>(), *container.ResolveLongLived<SceneProvider>(),
                *container.ResolveLongLived<Audio::AudioSystem>());
}

void CompleteWindow::Start() {
    // Start cannot wait for the task, so it is let go; the score text does not depend on it.
    AnimScore().Forget();
}

void CompleteWindow::Show(const WindowSystem::OpenData& openData) {
    // The audio system is held weakly, and without it the window opens silently.
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::WinPopupClassic);
    BaseWindow::Show(openData);
    // The total is read at each showing; a later change of the holder does not reach the text
    // until the next Show.
    if (auto* score = _scoreValue.Get()) score->text = std::to_string(_totalScoreHolder->TotalScore);
}

void CompleteWindow::ToMenu() {
    _sceneProvider->LoadMenuScene();
}

void CompleteWindow::RestartLevel() {
    _sceneProvider->RestartCurrentScene();
}

// The score is shown whole at once; the step stays so the window keeps its place for a counting animation.
Engine::Task<void> CompleteWindow::AnimScore() {
    co_return;
}

}  // namespace Core::Game::UI
