/*
 * Opens and closes a window by switching its game object on and off, pauses the game for a window
 * flagged to do so, and raises the scene's Shown or Hidden event with the window's type. Inject
 * supplies the infrastructure that both the pause and the events go through; until then Show and
 * Hide still switch the object, but pause nothing and raise nothing.
 */
#include "src/frame/BaseWindow.h"

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "src/frame/TimeManager.h"
#include "src/frame/WindowEvents.h"
#include "src/frame/WindowInfrastructure.h"

namespace Core::WindowSystem {

void BaseWindow::SetEditorFields(WindowType windowType, bool pauseAtShow) {
    _windowType = windowType;
    _pauseAtShow = pauseAtShow;
}

void BaseWindow::Constructor(WindowInfrastructure& windowInfrastructure) {
    _windowInfrastructure = &windowInfrastructure;
}

void BaseWindow::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<WindowInfrastructure>());
}

bool BaseWindow::IsOpen() const {
    return gameObject().activeSelf();
}

void BaseWindow::Show(const OpenData&) {
    // Read before SetActive, after which even a window that was closed would count as open and
    // take no pause.
    const bool wasOpen = IsOpen();
    gameObject().SetActive(true);
    if (_pauseAtShow && !wasOpen) SetPause(true);
    if (WindowEvents* events = _windowInfrastructure ? _windowInfrastructure->Events() : nullptr)
        events->Shown.Raise(_windowType);
}

void BaseWindow::Hide() {
    gameObject().SetActive(false);
    if (_pauseAtShow) SetPause(false);
    if (WindowEvents* events = _windowInfrastructure ? _windowInfrastructure->Events() : nullptr)
        events->Hidden.Raise(_windowType);
}

void BaseWindow::OnDestroy() {
    if (_pauseAtShow) SetPause(false);
}

void BaseWindow::SetPause(bool pause) {
    if (!_windowInfrastructure) return;
    TimeManager& timeManager = _windowInfrastructure->TimeManager();
    if (pause)
        timeManager.Pause();
    else
        timeManager.UnPause();
}

}  // namespace Core::WindowSystem
