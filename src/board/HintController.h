#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/core/WeakRef.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace Engine {
class RectTransform;
}
namespace Views {
class ViewPool;
}

namespace Core::Game {

class ComboTextView;

// The floating texts over the board: "+8" over a merged unit and "Combo x3" after consecutive merging moves.
class HintController {
public:
    HintController(Engine::RectTransform& hintCanvas, Views::ViewPool& viewPool);
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // Pops a merge hint over a world point.
    void ShowHint(const std::string& text, Engine::Vector2 worldPosition);
    // Called after every merging turn with the new combo count; text shows from 2 on and fades a second later.
    void ShowCombo(int combo);
    // Fades the combo text until the token is cancelled.
    void HideCombo(Engine::CancellationToken token);

    ComboTextView* ComboText() const { return _comboTextView.Get(); }

private:
    Engine::Task<void> ComboRoutine(int combo);
    // Holds only the view, never the controller: a fade may outlive it.
    static Engine::Task<void> Fade(Engine::WeakRef<ComboTextView> view, Engine::CancellationToken token);

    Engine::WeakRef<Engine::RectTransform> _hintCanvas;
    Views::ViewPool& _viewPool;
    Engine::WeakRef<ComboTextView> _comboTextView;
    bool _side = false;
    std::vector<std::shared_ptr<Engine::CancellationTokenSource>> _cancellationTokenSources;
};

}  // namespace Core::Game
