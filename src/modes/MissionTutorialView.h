#pragma once

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/frame/View.h"

namespace Engine {
class Button;
class Canvas;
class Text;
}  // namespace Engine

namespace Core::Game::Mission {

// The tutorial's overlay: the step's text and a skip button over the board. It catches no touch but the skip
// button's, so the board under it plays on.
class MissionTutorialView final : public Views::View {
public:
    Engine::Event<> SkipEvent;

    Engine::Canvas* Canvas() const { return _canvas.Get(); }
    void SetActiveSkipButton(bool active);
    // The step's text goes through the localisation tables; a key without a translation shows as it is.
    void SetDescription(const std::string& key);
    const std::string& DescriptionKey() const;
    bool IsSkipButtonShown() const;

protected:
    void Awake() override;

private:
    Engine::WeakRef<Engine::Canvas> _canvas;
    Engine::WeakRef<Engine::Button> _skipButton;
    Engine::WeakRef<Engine::Text> _description;
    Engine::ScopedSubscription _onSkip;
};

}  // namespace Core::Game::Mission
