/*
 * Runs one row of the collections window, from its looks to the switch of collection. Inject
 * supplies the services and Init fills the row and hides its mark and buttons, after which
 * SetSelectedView or SetSelectView shows the part that applies. A press on the select button opens
 * a confirmation popup, whose answer comes back to OnAnswer; a confirmed switch clears the saved
 * units, stores the selection and raises Update.
 */
#include "src/meta/CollectionItemView.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Button.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "src/analytics/DesignAnalytics.h"
#include "src/board/GameDataHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/LocalizedText.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/PopupTextWindowDto.h"

namespace Core::Windows::ItemsView {

using CollectionSystem::CollectionType;

void CollectionItemView::SetEditorFields(const EditorFields& fields) {
    _icon = fields.icon;
    _title = fields.title;
    _selected = fields.selected;
    _buyButton = fields.buyButton;
    _selectButton = fields.selectButton;
    // The press leads to OnSelect, which uses the window service unchecked, so the services must
    // be in place before the button can be pressed.
    if (auto* button = _selectButton.Get()) _onSelect = button->onClick.Subscribe([this] { OnSelect(); });
}

void CollectionItemView::Constructor(CollectionSystem::CollectionDataHolder& collectionDataHolder,
                                     WindowSystem::WindowScenario& windowScenario, Game::GameDataHolder& gameDataHolder,
                                     Audio::AudioSystem& audioSystem) {
    _collectionDataHolder = &collectionDataHolder;
    _windowScenario = &windowScenario;
    _gameDataHolder = &gameDataHolder;
    _audioSystem = &audioSystem;
}

// The container has to know all four services, as each result is dereferenced at once. Three are
// then kept as plain pointers and must outlive the row; the audio system is held weakly.
void CollectionItemView::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    Constructor(*container.ResolveLongLived<CollectionSystem::CollectionDataHolder>(),
                *container.ResolveLongLived<WindowSystem::WindowScenario>(),
                *container.ResolveLongLived<Game::GameDataHolder>(), *container.ResolveLongLived<Audio::AudioSystem>());
}

void CollectionItemView::Init(CollectionType collectionType, const std::string& titleCollectionKey,
                              std::shared_ptr<Engine::Sprite> sprite) {
    _type = collectionType;
    if (auto* title = _title.Get()) title->SetKey(titleCollectionKey);
    if (auto* icon = _icon.Get()) icon->sprite = std::move(sprite);
    SetDefaultView();
}

void CollectionItemView::SetDefaultView() {
    // Each button is tested before its object is asked for, and a missing one becomes a null entry
    // that the loop skips.
    for (Engine::GameObject* object : {_selected.Get(), _buyButton ? &_buyButton->gameObject() : nullptr,
                                       _selectButton ? &_selectButton->gameObject() : nullptr})
        if (object) object->SetActive(false);
}

void CollectionItemView::SetSelectedView() {
    if (auto* selected = _selected.Get()) selected->SetActive(true);
}

void CollectionItemView::SetSelectView() {
    if (auto* button = _selectButton.Get()) button->gameObject().SetActive(true);
}

bool CollectionItemView::IsSelectedShown() const {
    const auto* selected = _selected.Get();
    return selected && selected->activeSelf();
}

bool CollectionItemView::IsSelectButtonShown() const {
    const auto* button = _selectButton.Get();
    return button && button->gameObject().activeSelf();
}

void CollectionItemView::OnSelect() {
    // The answer can arrive after the row is destroyed, so the callback holds a weak reference
    // instead of this; a late answer then finds no row and does nothing.
    Engine::WeakRef<CollectionItemView> self(this);
    _windowScenario->ShowWindow(WindowSystem::WindowType::PopupTextWindow,
                                {Dto::PopupTextWindowDto{"ATTENTION_CHANGE_COLLECTION", [self](bool ok) {
                                                             if (auto* row = self.Get()) row->OnAnswer(ok);
                                                         }}});
    Analytics::DesignAnalytics::SelectCollection(_type);
    // A missing audio system costs only the click sound; the popup is already requested.
    if (auto* audio = _audioSystem.Get()) audio->PlaySound(Audio::Sound::MenuClick);
}

// The board is dropped only for a switch that can happen: a collection the player does not own (a row left over
// from before the record changed) changes nothing, rather than losing the board and then failing the selection.
void CollectionItemView::OnAnswer(bool ok) {
    // A refusal leaves the board, the selection and the button as they were.
    if (!ok) return;
    if (!_collectionDataHolder->HasCollection(_type)) {
        Engine::Log::Warning("Cannot select the collection " + CollectionSystem::CollectionTypeName(_type) +
                             ": it is not owned");
        return;
    }
    // Both changes come before Update is raised, so a listener that reads the holders finds the
    // new state and not the old one.
    _gameDataHolder->SaveUnits(std::nullopt);
    _collectionDataHolder->SetSelectCollection(_type);
    // Only the button is hidden here; the selected mark is not turned on by this method.
    if (auto* button = _selectButton.Get()) button->gameObject().SetActive(false);
    Update.Raise();
}

}  // namespace Core::Windows::ItemsView
