#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Image.h"
#include "engine/render/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Core {

// A two-picture switch: a click flips it, and the holder hears the new state.
class ToggleButton : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Event<bool> ClickEvent;

    // The scene builder wires the picture and the two sprites, as the editor would.
    void SetEditorFields(Engine::Image* pointImage, std::shared_ptr<Engine::Sprite> enableSprite,
                         std::shared_ptr<Engine::Sprite> disableSprite, bool active);

    bool Active() const { return _active; }
    // A new value shows its picture and is told through ClickEvent; the same value does nothing.
    void SetActive(bool value);
    // Shows the picture of the current state.
    void Init();

    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void Start() override { Init(); }

private:
    void Show(bool active);

    Engine::WeakRef<Engine::Image> _pointImage;
    std::shared_ptr<Engine::Sprite> _enableSprite;
    std::shared_ptr<Engine::Sprite> _disableSprite;
    bool _active = false;
};

}  // namespace Core
