/*
 * Connects a booster button's child objects to its controller. Awake finds the parts by path and
 * subscribes to the click; Init then sets type, icon, amount and callback. Later updates go
 * through weak references and do nothing if a part is gone.
 */
#include "src/board/BoosterButton.h"

#include <stdexcept>
#include <string>

#include "engine/render/Button.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LayoutAsset.h"

namespace Core::Game::Boosters {
namespace {

// Finds a part and checks its component type, so a layout that does not match fails in Awake with
// the path in the message instead of later as a missing part.
template <typename T>
T& PartAt(Engine::GameObject& root, const char* path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error(std::string("The booster button's ") + path + " has the wrong kind");
    return *found;
}

}  // namespace

void BoosterButton::Awake() {
    Engine::GameObject& root = gameObject();
    _button = &PartAt<Engine::Button>(root, "Button");
    _image = &PartAt<Engine::Image>(root, "Button/Icon");
    _amount = &PartAt<Engine::Text>(root, "Button/Amount");
    _cancelImage = &LayoutAsset::Element(root, "Button/Cancel");
    _plusImage = &LayoutAsset::Element(root, "Button/Plus");
    _onButton = _button->onClick.Subscribe([this] { OnClick(); });
}

void BoosterButton::Init(Game::BoosterType boosterType, std::shared_ptr<Engine::Sprite> sprite, int amount,
                         Callback onClick) {
    // Awake must already have run: the icon and amount are written through references it fills,
    // and would otherwise be skipped silently.
    _boosterType = boosterType;
    _onClick = std::move(onClick);
    SetSprite(std::move(sprite));
    UpdateAmount(amount);
}

void BoosterButton::UpdateAmount(int amount) {
    if (auto* text = _amount.Get()) text->text = std::to_string(amount);
}

void BoosterButton::ShowCancelIcon(bool show) {
    if (auto* cancel = _cancelImage.Get()) cancel->SetActive(show);
}

void BoosterButton::ShowPlusIcon(bool show) {
    if (auto* plus = _plusImage.Get()) plus->SetActive(show);
}

bool BoosterButton::CancelShown() const {
    const auto* cancel = _cancelImage.Get();
    return cancel && cancel->activeSelf();
}

bool BoosterButton::PlusShown() const {
    const auto* plus = _plusImage.Get();
    return plus && plus->activeSelf();
}

void BoosterButton::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    _sprite = std::move(sprite);
    if (auto* image = _image.Get()) image->sprite = _sprite;
}

void BoosterButton::OnClick() {
    // A press before Init has no callback and is ignored, as calling an empty std::function would
    // throw.
    if (_onClick) _onClick(*this);
}

}  // namespace Core::Game::Boosters
