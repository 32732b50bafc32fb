/*
 * Turns an achievement's status into the look of its row: how full the slider is, whether the
 * claim button reacts and how opaque its label is. SetEditorFields has to run first, because
 * SetStatus works through the weak references it fills and skips a widget that is empty or gone.
 */
#include "src/meta/AchievementView.h"

#include <stdexcept>
#include <string>

#include "engine/render/Button.h"
#include "engine/render/Slider.h"
#include "engine/render/Text.h"
#include "src/extensions/Helper.h"

namespace Core::Windows::AchievementsWindow {

void AchievementView::SetEditorFields(const EditorFields& fields) {
    _titleKey = fields.titleKey;
    _gemAmount = fields.gemAmount;
    _slider = fields.slider;
    _percentText = fields.percentText;
    _claimButton = fields.claimButton;
    _textButton = fields.textButton;
}

void AchievementView::SetStatus(AchievementViewStatus status) {
    switch (status) {
        case AchievementViewStatus::InProgress:
            // The slider is not touched here, since the status carries no progress to show.
            SetClaim(false, 0.5f);
            return;
        case AchievementViewStatus::Ready:
            if (auto* slider = _slider.Get()) slider->SetValue(1.0f);
            SetClaim(true, 1.0f);
            return;
        case AchievementViewStatus::Received:
            if (auto* slider = _slider.Get()) slider->SetValue(1.0f);
            SetClaim(false, 0.5f);
            return;
    }
    // Reached only by a number cast to the enum from outside 1 to 3, such as 0, because each named
    // case returns.
    throw std::out_of_range("status: " + std::to_string(static_cast<int>(status)) + " is no achievement status");
}

void AchievementView::SetClaim(bool interactable, float textAlpha) {
    if (auto* button = _claimButton.Get()) button->SetInteractable(interactable);
    if (auto* text = _textButton.Get()) text->color = Common::Helper::GetColorWithAlpha(text->color, textAlpha);
}

}  // namespace Core::Windows::AchievementsWindow
