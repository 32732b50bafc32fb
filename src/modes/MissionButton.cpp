/*
 * Finds the parts of one mission button in its layout, fills in its number and switches it between
 * the opened, finished and blocked looks. Awake has to run first, because Init and SetState work
 * on the elements and pictures it collects. SetAmountStars only stores a count, which SetState
 * reads when it shows the finished look, so the count goes in before the state. A tap plays the
 * menu click and passes the mission given to Init on to the callback.
 */
#include "src/modes/MissionButton.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/render/Button.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/LayoutAsset.h"

namespace Core::Game::Mission {
namespace {

// A path that leads to an element without the wanted component throws here, so a layout mistake
// stops Awake instead of leaving a null pointer for a later call.
template <typename T>
T& ElementAt(Engine::GameObject& root, const std::string& path) {
    auto* found = LayoutAsset::Element(root, path).GetComponent<T>();
    if (!found) throw std::logic_error("The mission button's " + path + " has the wrong kind");
    return *found;
}

std::shared_ptr<Engine::Sprite> StateSprite(const char* state) {
    const std::string path = std::string("sprites/ui/MissionButton/") + state + ".png";
    const auto file = Engine::Resources::Find(path);
    if (!file) throw std::runtime_error("The mission button's picture " + path + " is not there");
    return Engine::Graphics::LoadSprite(file->string());
}

}  // namespace

void MissionButton::Awake() {
    Engine::GameObject& root = gameObject();
    auto& button = ElementAt<Engine::Button>(root, "Button");
    // A blocked mission shows its own grey picture; the button's dimming would wash it out.
    button.disabledColor = button.normalColor;
    _button = &button;
    _imageButton = &ElementAt<Engine::Image>(root, "Button");
    _openedSprite = StateSprite("Opened");
    _finishedSprite = StateSprite("Finished");
    _blockedSprite = StateSprite("Blocked");
    // Each strip pictures a whole count, not a single star: index 0 holds Stars1, the strip for
    // one star, and index 2 holds Stars3.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        _stars[i] = &ElementAt<Engine::Image>(root, "Button/Stars" + std::to_string(i + 1));
    _emptyStars = &ElementAt<Engine::Image>(root, "Button/EmptyStars");
    _number = &ElementAt<Engine::Text>(root, "Button/Number");
    _onTap = button.onClick.Subscribe([this] { OnTap(); });
}

void MissionButton::Init(Setting gameMissionSetting, int number, OnClick onClick, Audio::AudioSystem* audioSystem) {
    _gameMissionSetting = std::move(gameMissionSetting);
    _onClick = std::move(onClick);
    _audioSystem = audioSystem;
    // Before Awake there is no label, and the number is then dropped silently, not kept for later.
    if (auto* text = _number.Get()) text->text = std::to_string(number);
}

void MissionButton::SetState(State state) {
    auto* button = _button.Get();
    auto* image = _imageButton.Get();
    auto* number = _number.Get();
    switch (state) {
        case State::Opened:
            button->SetInteractable(true);
            _emptyStars->gameObject().SetActive(true);
            number->gameObject().SetActive(true);
            image->sprite = _openedSprite;
            break;
        case State::Finished:
            button->SetInteractable(true);
            // With a stored count of 0 this leaves the empty strip and all three star strips
            // hidden.
            SetActiveStars(_amountStars);
            number->gameObject().SetActive(true);
            image->sprite = _finishedSprite;
            break;
        case State::Blocked:
            button->SetInteractable(false);
            HideStars();
            number->gameObject().SetActive(false);
            image->sprite = _blockedSprite;
            break;
    }
}

void MissionButton::HideStars() {
    _emptyStars->gameObject().SetActive(false);
    for (const auto& star : _stars) star->gameObject().SetActive(false);
}

void MissionButton::SetActiveStars(int amount) {
    // An amount of 2 lights index 1, the strip Stars2; an amount of 5 is cut to 3 and lights index
    // 2.
    HideStars();
    // A record holds 1 to 3; a larger count still shows the full strip rather than nothing.
    if (amount > 0) _stars[static_cast<std::size_t>(std::min(amount, 3) - 1)]->gameObject().SetActive(true);
}

void MissionButton::OnTap() {
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
    // Calling an empty std::function throws, so a button set up without a callback only clicks.
    if (_onClick) _onClick(_gameMissionSetting);
}

}  // namespace Core::Game::Mission
