/*
 * Runs an FpsCounterView in a booted test scene and reads its label as frames go by, then checks
 * the number format on its own. The fixture hands out a weak reference because the view may
 * destroy itself during the boot.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/FpsCounterView.h"
#include "support/TestHost.h"

namespace Core {
namespace {

class FpsCounterViewTest : public ::testing::Test {
protected:
    Engine::WeakRef<FpsCounterView> Boot(bool keepShown) {
        // The scene is built when Boot loads it, so the builder must be registered first; it sets
        // the flag and keeps the reference.
        host.RegisterScene("Dev", [this, keepShown](Engine::Scene& scene) {
            auto& view = scene.CreateObject("Fps").AddComponent<FpsCounterView>();
            view.SetEditorFields(keepShown);
            counter = &view;
        });
        host.Boot("Dev");
        return counter;
    }
    // Seconds become whole frames at 60 per second, so 0.8 s is 48 steps.
    void Seconds(double seconds) { host.StepFrames(static_cast<int>(std::lround(seconds * 60))); }

    Engine::Testing::TestHost host;
    Engine::WeakRef<FpsCounterView> counter;
};

TEST_F(FpsCounterViewTest, InAPlayersGameItRemovesItselfWhenEnabled) {
    EXPECT_FALSE(Boot(false).IsAlive()) << "gone at the end of the frame that woke it";
}

TEST_F(FpsCounterViewTest, KeptItShowsTheRateAndPauseWhileTheGameIsPaused) {
    // Time is stopped before the view exists, so its first reading already finds the game paused.
    Engine::Time::SetTimeScale(0.0f);
    FpsCounterView& view = *Boot(true);
    host.Step();
    EXPECT_EQ(view.Label(), "Pause");
    Engine::Time::SetTimeScale(1.0f);
    Seconds(0.8);  // the pause's wait, then a tenth of a second
    EXPECT_EQ(view.Label(), "FPS :60");
    EXPECT_NEAR(view.Count(), 60.0f, 0.01f);
    auto* label = view.gameObject().transform().Find("FpsCounterLabel/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().GetComponent<Engine::Text>()->text, "FPS :60");
}

TEST(FpsCounterViewFormat, RoundsHalvesToTheEvenNumber) {
    // A tie goes to the even neighbour: 59.5 and 60.5 both give 60, while 61.5 gives 62. Rounding
    // halves up would turn 60.5 into 61.
    EXPECT_EQ(FpsCounterView::FormatRate(59.5f), "FPS :60");
    EXPECT_EQ(FpsCounterView::FormatRate(60.5f), "FPS :60");
    EXPECT_EQ(FpsCounterView::FormatRate(61.5f), "FPS :62");
    EXPECT_EQ(FpsCounterView::FormatRate(29.97f), "FPS :30");
}

}  // namespace
}  // namespace Core
