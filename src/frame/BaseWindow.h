#pragma once

#include "engine/scene/Component.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/WindowType.h"

namespace Core::WindowSystem {

class WindowInfrastructure;

// Base of every dialog and panel: a scene object made from its template the first time it is asked for and shown
// again afterwards. A pausing window holds one pause of the TimeManager from its show until its hide or its end.
class BaseWindow : public Engine::Component {
public:
    // The template sets these, as the editor would.
    void SetEditorFields(WindowType windowType, bool pauseAtShow);
    void Constructor(WindowInfrastructure& windowInfrastructure);
    void Inject(Engine::DiContainer& container) override;

    WindowType GetWindowType() const { return _windowType; }
    bool PauseAtShow() const { return _pauseAtShow; }
    bool IsOpen() const;
    WindowInfrastructure* Infrastructure() const { return _windowInfrastructure; }

    // Showing an open window again only takes its new open data: it still holds one pause.
    virtual void Show(const OpenData& openData);
    virtual void Hide();

protected:
    // The creation hook; windows that override it call it.
    void Awake() override {}
    // Releases the pause of a pausing window whether or not it is shown, so a window still open when its scene ends
    // gives its pause back.
    void OnDestroy() override;

private:
    void SetPause(bool pause);

    WindowInfrastructure* _windowInfrastructure = nullptr;  // a service of the window's own scene, which outlives it
    WindowType _windowType = WindowType::None;
    bool _pauseAtShow = false;
};

}  // namespace Core::WindowSystem
