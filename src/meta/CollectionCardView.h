#pragma once

#include <memory>

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Core::Windows::ItemsView {

// One card of a collection: a unit value and its picture, open or still unknown. Both looks show the same picture;
// the template decides how the unknown one hides it.
class CollectionCardView final : public Engine::Component {
public:
    void SetEditorFields(Engine::Text* valueCard, Engine::Image* icon, Engine::Image* unKnowIcon);

    // Both pictures start hidden.
    void Init(int value, std::shared_ptr<Engine::Sprite> sprite);
    void SetDefaultView();
    void SetOpenedView();
    void SetUnKnowView();

    int Value() const { return _value; }
    bool IsOpened() const;
    bool IsUnknown() const;

private:
    static void Show(const Engine::WeakRef<Engine::Image>& image, bool shown);

    Engine::WeakRef<Engine::Text> _valueCard;
    Engine::WeakRef<Engine::Image> _icon;
    Engine::WeakRef<Engine::Image> _unKnowIcon;
    int _value = 0;
};

}  // namespace Core::Windows::ItemsView
