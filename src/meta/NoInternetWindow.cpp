/*
 * Finds the cancel button in the window's layout and ties its click to OnCancel.
 */
#include "src/meta/NoInternetWindow.h"

#include <stdexcept>

#include "engine/render/Button.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LayoutAsset.h"

namespace Core::Windows {

void NoInternetWindow::Awake() {
    BaseWindow::Awake();
    auto* cancelButton = LayoutAsset::Element(gameObject(), "Panel/CancelButton").GetComponent<Engine::Button>();
    // An element without a Button stops the waking here, before anything is subscribed.
    if (!cancelButton) throw std::logic_error("The no-connection window's Panel/CancelButton is not a button");
    _onCancel = cancelButton->onClick.Subscribe([this] { OnCancel(); });
}

}  // namespace Core::Windows
