/*
 * Declares a button that shows a booster's state but decides nothing itself: a press is passed to
 * the callback given to Init, and the owner answers by updating the amount and marks.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "src/board/BoosterType.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Core::Game::Boosters {

// One booster under the board: its icon, its stock, and the cancel and plus marks.
class BoosterButton final : public Engine::Component {
public:
    using Callback = std::function<void(BoosterButton&)>;

    void Init(Game::BoosterType boosterType, std::shared_ptr<Engine::Sprite> sprite, int amount, Callback onClick);
    void UpdateAmount(int amount);
    void ShowCancelIcon(bool show);
    void ShowPlusIcon(bool show);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void OnClick();

    // The method hides the enum's name inside the class, hence the Game:: qualifier on the type.
    Game::BoosterType BoosterType() const { return _boosterType; }
    bool CancelShown() const;
    bool PlusShown() const;

protected:
    void Awake() override;

private:
    // Weak because the parts belong to the layout's objects, which can be destroyed separately.
    Engine::WeakRef<Engine::Image> _image;
    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Text> _amount;
    Engine::WeakRef<Engine::GameObject> _cancelImage;
    Engine::WeakRef<Engine::GameObject> _plusImage;
    Game::BoosterType _boosterType = Game::BoosterType::None;
    std::shared_ptr<Engine::Sprite> _sprite;
    Callback _onClick;
    // Declared last so that it is destroyed first, ending the subscription while the callback
    // still exists.
    Engine::ScopedSubscription _onButton;
};

}  // namespace Core::Game::Boosters
