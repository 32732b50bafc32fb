/*
 * Holds a number as text, mirrors it on a label and steps it with two buttons. Start connects both
 * buttons to Step, which parses the text, moves the value and writes it back through SetText.
 * SetEditorFields must come before Start, or the buttons stay unconnected.
 */
#include "src/modes/EditorNumberField.h"

#include <algorithm>
#include <charconv>

#include "engine/render/Button.h"
#include "engine/render/Text.h"

namespace Core::Game::Mission {

void EditorNumberField::SetEditorFields(Engine::Text* label, Engine::Button* minus, Engine::Button* plus,
                                        std::vector<int> ladder) {
    _label = label;
    _minus = minus;
    _plus = plus;
    _ladder = std::move(ladder);
}

void EditorNumberField::Start() {
    if (_minus) _onMinus = _minus->onClick.Subscribe([this] { Step(-1); });
    if (_plus) _onPlus = _plus->onClick.Subscribe([this] { Step(+1); });
}

void EditorNumberField::SetText(std::string text) {
    _text = std::move(text);
    if (_label) _label->text = _text;
}

// Accepts only a complete number: "12" gives 12, while "12a", " 12" and "" fail. On failure value
// is left as it was.
bool EditorNumberField::TryParse(int& value) const {
    const char* end = _text.data() + _text.size();
    int parsed = 0;
    const auto [stop, error] = std::from_chars(_text.data(), end, parsed);
    if (error != std::errc() || stop != end || _text.empty()) return false;
    value = parsed;
    return true;
}

void EditorNumberField::Step(int direction) {
    int value = 0;
    // Text that is no number counts as 0 here.
    TryParse(value);
    if (_ladder.empty()) {
        SetText(std::to_string(value + direction));
        return;
    }
    // The next rung above or below the value, whatever the value was.
    if (direction > 0) {
        // Both searches need an ascending ladder. With 2, 4, 8, plus takes 5 to 8 and minus takes
        // 5 to 4; past either end the value stays.
        const auto next = std::upper_bound(_ladder.begin(), _ladder.end(), value);
        if (next != _ladder.end()) value = *next;
    } else {
        const auto next = std::lower_bound(_ladder.begin(), _ladder.end(), value);
        if (next != _ladder.begin()) value = *std::prev(next);
    }
    SetText(std::to_string(value));
}

}  // namespace Core::Game::Mission
