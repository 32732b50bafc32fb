/*
 * Checks how an achievement's status changes its slider, claim button and claim text, and that a
 * value which is no status is refused. The fixture builds those elements as children of one object
 * and wires them into the view; the tests call SetStatus and read the elements back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/Button.h"
#include "engine/render/Slider.h"
#include "engine/render/Text.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/GameObject.h"
#include "src/meta/AchievementView.h"

namespace Core::Windows::AchievementsWindow {
namespace {

class AchievementViewTest : public ::testing::Test {
protected:
    AchievementViewTest() {
        _slider.SetValue(0.3f);
        _text.color = {0.2f, 0.4f, 0.6f, 1.0f};
        // Only the slider, the button and the claim text are wired. SetStatus has to manage with
        // the other fields null.
        _view.SetEditorFields({nullptr, nullptr, &_slider, nullptr, &_button, &_text});
    }

    // The order of these members matters: they are built from top to bottom, the object needs the
    // engine services, and the references below come from the object.
    Engine::EngineServices _engine;
    Engine::GameObject _object{"AchievementView"};
    AchievementView& _view = _object.AddComponent<AchievementView>();
    Engine::Slider& _slider = _object.CreateChild("Slider").AddComponent<Engine::Slider>();
    Engine::Button& _button = _object.CreateChild("Claim").AddComponent<Engine::Button>();
    Engine::Text& _text = _object.CreateChild("ClaimText").AddComponent<Engine::Text>();
};

TEST_F(AchievementViewTest, EachStatusSetsTheSliderTheClaimButtonAndOnlyTheAlphaOfItsText) {
    const struct {
        AchievementViewStatus status;
        float slider;
        bool interactable;
        float alpha;
    } cases[] = {
        {AchievementViewStatus::InProgress, 0.3f, false, 0.5f},
        {AchievementViewStatus::Ready, 1.0f, true, 1.0f},
        {AchievementViewStatus::Received, 1.0f, false, 0.5f},
    };
    for (const auto& expected : cases) {
        // Set back each time because Ready leaves the slider at 1, and Received would then pass
        // without setting it. InProgress must leave the 0.3 as it is.
        _slider.SetValue(0.3f);
        _view.SetStatus(expected.status);
        const std::string status = std::to_string(static_cast<int>(expected.status));
        EXPECT_FLOAT_EQ(_slider.value(), expected.slider) << status;
        EXPECT_EQ(_button.interactable(), expected.interactable) << status;
        EXPECT_FLOAT_EQ(_text.color.a, expected.alpha) << status;
        // The 0.4 is the green value given by the fixture, which a status may not replace along
        // with the alpha.
        EXPECT_FLOAT_EQ(_text.color.g, 0.4f) << "the colour stays: " << status;
    }
}

TEST_F(AchievementViewTest, AValueThatIsNoStatusIsOutOfRangeAndNamesStatus) {
    // Neither number belongs to a status; 0 is also what a zero-initialised status would hold.
    for (const int value : {0, 4}) {
        try {
            _view.SetStatus(static_cast<AchievementViewStatus>(value));
            ADD_FAILURE() << value << " was taken";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("status"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(std::to_string(value)), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Core::Windows::AchievementsWindow
