#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Image.h"
#include "engine/render/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

// A two-state switch that shows one of two pictures on its image; a click flips it.
class Toggle final : public Component, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    WeakRef<Image> image;
    std::shared_ptr<Sprite> onSprite;
    std::shared_ptr<Sprite> offSprite;
    bool interactable = true;

    bool isOn() const { return _isOn; }
    // Shows the picture of the value; raises onValueChanged only when the value changes.
    void SetIsOn(bool value);
    // Changes the value and the picture without raising the event (initial state).
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Start() override { ShowState(); }

private:
    void ShowState();
    bool _isOn = true;
};

}  // namespace Engine
