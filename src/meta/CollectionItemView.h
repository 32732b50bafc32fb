#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "src/collections/CollectionType.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace Engine
namespace Core {
class LocalizedText;
namespace Audio {
class AudioSystem;
}
namespace CollectionSystem {
class CollectionDataHolder;
}
namespace Game {
class GameDataHolder;
}
namespace WindowSystem {
class WindowScenario;
}
}  // namespace Core

namespace Core::Windows::ItemsView {

// One owned collection in the collections window: its picture and name, the mark of the selected one, and the
// button that switches to it after the player confirms.
class CollectionItemView final : public Engine::Component {
public:
    struct EditorFields {
        Engine::Image* icon = nullptr;
        LocalizedText* title = nullptr;
        Engine::GameObject* selected = nullptr;
        Engine::Button* buyButton = nullptr;
        Engine::Button* selectButton = nullptr;
    };
    void SetEditorFields(const EditorFields& fields);

    // The scene's services, which outlive the row.
    void Constructor(CollectionSystem::CollectionDataHolder& collectionDataHolder,
                     WindowSystem::WindowScenario& windowScenario, Game::GameDataHolder& gameDataHolder,
                     Audio::AudioSystem& audioSystem);
    void Inject(Engine::DiContainer& container) override;

    void Init(CollectionSystem::CollectionType collectionType, const std::string& titleCollectionKey,
              std::shared_ptr<Engine::Sprite> sprite);
    void SetDefaultView();
    void SetSelectedView();
    void SetSelectView();

    // Asks for confirmation; the selection event goes out at once, whatever the answer.
    void OnSelect();

    CollectionSystem::CollectionType Type() const { return _type; }
    bool IsSelectedShown() const;
    bool IsSelectButtonShown() const;

    // Raised after a confirmed switch.
    Engine::Event<> Update;

private:
    void OnAnswer(bool ok);

    Engine::WeakRef<Engine::Image> _icon;
    Engine::WeakRef<LocalizedText> _title;
    Engine::WeakRef<Engine::GameObject> _selected;
    Engine::WeakRef<Engine::Button> _buyButton;
    Engine::WeakRef<Engine::Button> _selectButton;
    Engine::ScopedSubscription _onSelect;

    CollectionSystem::CollectionDataHolder* _collectionDataHolder = nullptr;
    WindowSystem::WindowScenario* _windowScenario = nullptr;
    Game::GameDataHolder* _gameDataHolder = nullptr;
    Engine::WeakRef<Audio::AudioSystem> _audioSystem;
    CollectionSystem::CollectionType _type = CollectionSystem::CollectionType::None;
};

}  // namespace Core::Windows::ItemsView
