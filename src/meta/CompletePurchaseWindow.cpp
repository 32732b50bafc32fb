/*
 * Finds the OK button in the window's layout and ties its click to OnConfirm.
 */
#include "src/meta/CompletePurchaseWindow.h"

#include <stdexcept>

#include "engine/render/Button.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LayoutAsset.h"

namespace Core::Windows {

void CompletePurchaseWindow::Awake() {
    BaseWindow::Awake();
    auto* okButton = LayoutAsset::Element(gameObject(), "Panel/OkButton").GetComponent<Engine::Button>();
    // The element exists but has no Button: waking fails here, before anything is subscribed.
    if (!okButton) throw std::logic_error("The purchase window's Panel/OkButton is not a button");
    _onConfirm = okButton->onClick.Subscribe([this] { OnConfirm(); });
}

}  // namespace Core::Windows
