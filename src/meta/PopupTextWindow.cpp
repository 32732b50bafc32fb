/*
 * Asks a question and passes the player's choice to a callback. Awake ties the two buttons and
 * finds the text; Show takes the question and callback from the open data; either button then
 * leads to Answer, with true for OK and false for Cancel.
 */
#include "src/meta/PopupTextWindow.h"

#include <any>
#include <stdexcept>
#include <string>

#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/LocalizedText.h"

namespace Core::Windows {
namespace {

// Names the path in the error, so a wrong layout can be traced to its element.
Engine::Button& ButtonAt(Engine::GameObject& root, const char* path) {
    auto* button = LayoutAsset::Element(root, path).GetComponent<Engine::Button>();
    if (!button) throw std::logic_error(std::string("The confirmation dialog's ") + path + " is not a button");
    return *button;
}

}  // namespace

void PopupTextWindow::Awake() {
    BaseWindow::Awake();
    Engine::GameObject& root = gameObject();
    _subscriptions.push_back(ButtonAt(root, "Panel/OkButton").onClick.Subscribe([this] { OnConfirm(); }));
    _subscriptions.push_back(ButtonAt(root, "Panel/CancelButton").onClick.Subscribe([this] { OnCancel(); }));
    Engine::GameObject& description = LayoutAsset::Element(root, "Panel/Description");
    if (!description.GetComponent<Engine::Text>())
        throw std::logic_error("The confirmation dialog's Panel/Description is not a text");
    // The layout may hold a plain text only; the localizing component is then added, so Show can
    // set a key either way.
    auto* localized = description.GetComponent<LocalizedText>();
    _description = localized ? localized : &description.AddComponent<LocalizedText>();
}

void PopupTextWindow::Show(const WindowSystem::OpenData& openData) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so empty and
    // mistyped data end in the same error, before the window shows.
    const auto* data = openData.empty() ? nullptr : std::any_cast<Dto::PopupTextWindowDto>(&openData.front());
    if (!data) throw std::invalid_argument("PopupTextWindow needs a PopupTextWindowDto as its first open data");
    BaseWindow::Show(openData);
    // A copy, since the answer comes long after this call's open data may be gone.
    _data = *data;
    if (auto* description = _description.Get()) description->SetKey(_data.DescriptionKey);
}

void PopupTextWindow::Answer(bool ok) {
    // A copy: the answer may show the dialog again with a new question.
    if (const auto onAction = _data.OnAction) onAction(ok);
    Hide();
}

}  // namespace Core::Windows
