/*
 * Checks the combo text and the rising merge hints by showing them and stepping a known number of
 * frames. Both run on scaled game time, so a time scale of 0 holds them while frames go on. The
 * combo text is one object used again for each combo, while merge hints are pooled objects that
 * return once they have risen.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/board/ComboTextView.h"
#include "src/board/NumericHintView.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

using Testing::Board;
using Testing::BoardStage;
using Testing::MakeSetting;

// Sixty frames make one second of game time here, which is how the counts below are to be read.
void Frames(int count) {
    for (int i = 0; i < count; ++i) BoardStage::Frame();
}

TEST(HintController, CombosFromTwoOnTiltToAlternateSidesAndFadeASecondAfterTheLast) {
    Board board(MakeSetting(3, 3));
    Engine::Localization::Load();
    // The language has to be set before the first combo, since the text is compared word for word.
    Engine::Localization::SetCurrentLanguage(Engine::Localization::English);
    HintController& hints = board.hints;
    hints.ShowCombo(1);
    EXPECT_EQ(hints.ComboText(), nullptr) << "one merging move is no combo";

    hints.ShowCombo(2);
    ComboTextView* combo = hints.ComboText();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->multText->text, "Combo x2");
    EXPECT_FLOAT_EQ(combo->Alpha(), 0.8f);
    EXPECT_EQ(dynamic_cast<Engine::RectTransform&>(combo->transform()).anchoredPosition(), (Engine::Vector2{0, -120}));
    // Read now, because the next combo turns the same object to the other side.
    const float firstTilt = combo->transform().rotation();
    Frames(30);
    hints.ShowCombo(3);
    EXPECT_EQ(hints.ComboText(), combo) << "one combo text per scene";
    EXPECT_EQ(combo->multText->text, "Combo x3");
    Engine::Localization::SetCurrentLanguage(Engine::Localization::Russian);
    EXPECT_EQ(combo->multText->text, "Комбо x3") << "the shown combo follows a switch of language";
    Engine::Localization::SetCurrentLanguage(Engine::Localization::English);
    const float secondTilt = combo->transform().rotation();
    EXPECT_GE(firstTilt, 0.0f);
    EXPECT_LE(firstTilt, 15.0f);
    EXPECT_LE(secondTilt, 0.0f);
    EXPECT_GE(secondTilt, -15.0f);

    // The second combo came at frame 30, so this is frame 80: 20 past the end of the first combo's
    // second, but only 50 into the second's.
    Frames(50);  // the first combo's second is over, but the second combo cancelled it
    EXPECT_FLOAT_EQ(combo->Alpha(), 0.8f);
    Frames(15);  // past one second after the second combo: fading
    EXPECT_LT(combo->Alpha(), 0.8f);
    Frames(25);  // about 0.4 s of fading
    EXPECT_LT(combo->Alpha(), 0.01f);
    EXPECT_TRUE(combo->gameObject().activeSelf()) << "faded, not put away";
}

TEST(HintController, ANewComboDuringAFadeStopsItAndAPauseHoldsTheText) {
    Board board(MakeSetting(3, 3));
    HintController& hints = board.hints;
    hints.ShowCombo(2);
    // Ten frames past the full second, so the fade has begun but is not over.
    Frames(70);
    ComboTextView* combo = hints.ComboText();
    ASSERT_LT(combo->Alpha(), 0.8f);
    hints.ShowCombo(3);
    EXPECT_FLOAT_EQ(combo->Alpha(), 0.8f);
    Frames(10);
    EXPECT_FLOAT_EQ(combo->Alpha(), 0.8f) << "the older fade ended";

    Engine::Time::SetTimeScale(0.0f);
    Frames(200);
    EXPECT_FLOAT_EQ(combo->Alpha(), 0.8f);
    Engine::Time::SetTimeScale(1.0f);
    // Ten frames had passed before the pause and 60 follow it, 70 in all. The 200 paused frames
    // count for nothing; otherwise the text would have faded earlier.
    Frames(60);
    EXPECT_LT(combo->Alpha(), 0.8f);
}

TEST(HintController, MergeHintsComeFromThePoolRiseForTwoSecondsAndGoBack) {
    Board board(MakeSetting(3, 3));
    board.hints.ShowHint("8", {0, 0});
    board.hints.ShowHint("16", {1, 0.5f});
    const auto shown = board.stage->hintCanvasObject.GetComponentsInChildren<NumericHintView>();
    ASSERT_EQ(shown.size(), 2u) << "a hint that is still rising is not re-used";
    NumericHintView* first = shown[0];
    EXPECT_EQ(first->_value->text, "+8");
    // The stage's camera looks at (0, 1.5) with 96 pixels to a unit on 540 x 960; the canvas is 1080 x 1920.
    const auto& rect = dynamic_cast<Engine::RectTransform&>(first->transform());
    EXPECT_NEAR(rect.anchoredPosition().x, 0.0f, 0.5f);
    // The point lies 1.5 units below the camera's centre: 1.5 * 96 = 144 screen pixels, doubled to
    // 288 on the canvas. With the 70 added for the hint's lift, y is -218.
    EXPECT_NEAR(rect.anchoredPosition().y, -1.5f * 96 * 2 + 70, 0.5f);

    const float startY = first->transform().position().y;
    Engine::Time::SetTimeScale(0.0f);
    Frames(200);
    EXPECT_FALSE(first->IsPushed()) << "paused: the hint waits";
    EXPECT_EQ(first->transform().position().y, startY);
    Engine::Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_GT(first->transform().position().y, startY);
    // Together with the 60 frames before, this makes 121, one past the two seconds of 120.
    Frames(61);
    EXPECT_TRUE(first->IsPushed());
    EXPECT_FALSE(first->gameObject().activeSelf());

    // Both hints are back by now, so the pool has a choice; the same object returns with a new
    // text.
    board.hints.ShowHint("32", {0, 0});
    EXPECT_TRUE(first->gameObject().activeSelf()) << "the first back is the first out";
    EXPECT_EQ(first->_value->text, "+32");
}

}  // namespace
}  // namespace Core::Game
