#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Graphic.h"
#include "engine/render/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Engine {

// A clickable element: darkens its graphic while pressed, greys it while not interactable, and raises onClick when a
// press is released over it.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;
    // The graphic that shows the state; the object's own Graphic when not set.
    WeakRef<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color::FromRgba8(200, 200, 200);
    Color disabledColor = Color::FromRgba8(200, 200, 200, 128);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    // Interactable, and not inside a canvas group that forbids interaction.
    bool IsInteractable() const;
    void ShowState();

private:
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace Engine
