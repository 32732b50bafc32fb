#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine
namespace Core::Audio {
class AudioSystem;
}

namespace Core::Game::Mission {

class GameMissionSetting;

// One mission on the missions list: its number, its best stars and whether it can be played.
class MissionButton final : public Engine::Component {
public:
    enum class State : int { Opened = 0, Finished = 1, Blocked = 2 };
    using Setting = std::shared_ptr<const GameMissionSetting>;
    using OnClick = std::function<void(const Setting&)>;

    void Init(Setting gameMissionSetting, int number, OnClick onClick, Audio::AudioSystem* audioSystem);
    void SetState(State state);
    // Hides every star strip, then shows the one of `amount` stars (none for 0).
    void SetActiveStars(int amount);
    void HideStars();
    void SetAmountStars(int stars) { _amountStars = stars; }
    int AmountStars() const { return _amountStars; }
    const Setting& GetSetting() const { return _gameMissionSetting; }

protected:
    void Awake() override;

private:
    void OnTap();

    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Image> _imageButton;
    std::shared_ptr<Engine::Sprite> _openedSprite;
    std::shared_ptr<Engine::Sprite> _finishedSprite;
    std::shared_ptr<Engine::Sprite> _blockedSprite;
    std::array<Engine::WeakRef<Engine::Image>, 3> _stars;
    Engine::WeakRef<Engine::Image> _emptyStars;
    Engine::WeakRef<Engine::Text> _number;

    int _amountStars = 0;
    Setting _gameMissionSetting;
    OnClick _onClick;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    Engine::ScopedSubscription _onTap;
};

}  // namespace Core::Game::Mission
