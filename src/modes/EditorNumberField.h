#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Core::Game::Mission {

// The editor's input field: its text, shown on a label, stepped by a minus and a plus button. A ladder of values
// steps through them in order (the unit values of a board); without one the buttons count by one.
class EditorNumberField final : public Engine::Component {
public:
    void SetEditorFields(Engine::Text* label, Engine::Button* minus, Engine::Button* plus,
                         std::vector<int> ladder = {});

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    // The text as a whole number, when it is one.
    bool TryParse(int& value) const;

protected:
    void Start() override;

private:
    void Step(int direction);

    std::string _text;
    std::vector<int> _ladder;
    Engine::WeakRef<Engine::Text> _label;
    Engine::WeakRef<Engine::Button> _minus;
    Engine::WeakRef<Engine::Button> _plus;
    Engine::ScopedSubscription _onMinus;
    Engine::ScopedSubscription _onPlus;
};

}  // namespace Core::Game::Mission
