/*
 * Gives a pooled arrow its template's turn, scale and place each time it is popped, using the
 * position stored in Awake; without a RectTransform the place is left alone.
 */
#include "src/modes/MissionTutorialArrowView.h"

#include "engine/render/RectTransform.h"
#include "engine/scene/Transform.h"

namespace Core::Game::Mission {

void MissionTutorialArrowView::Awake() {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&MyTransform())) _authoredPosition = rect->anchoredPosition();
}

void MissionTutorialArrowView::OnPop() {
    View::OnPop();
    // The base OnPop may leave the view marked for destruction; it is then not touched further.
    if (IsDestroyPending()) return;
    MyTransform().SetLocalRotation(additionalData.rotation.z);
    MyTransform().SetLocalScale({additionalData.scale.x, additionalData.scale.y, additionalData.scale.z});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&MyTransform())) rect->SetAnchoredPosition(_authoredPosition);
}

}  // namespace Core::Game::Mission
