// The tutorial overlay in the mission scene: steps ended by swipes that also move the board, by a touch anywhere,
// the arrows, and the skip button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MissionRoad.h"
#include "engine/render/Button.h"
#include "engine/services/ads/AdFormat.h"
#include "src/ads/AdPlacements.h"
#include "src/ads/AdScreenView.h"
#include "src/ads/Interstitial.h"
#include "src/board/GameSwipeController.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/ViewPool.h"
#include "src/modes/MissionTutorialController.h"
#include "src/modes/MissionTutorialView.h"
#include "support/Screenshot.h"

namespace Scenes::Testing {
namespace {

using Core::Game::GameSwipeDirection;
using Core::Game::Mission::ActionType;
using Core::Game::Mission::MissionTutorialController;
using Core::Game::Mission::StepData;
using Core::Game::Mission::TutorialMissionData;

// A roomy board with a far goal and no tutorial of its own, so the steps under test are the only ones shown and a
// few strokes never end the mission.
void CalmMission(const std::filesystem::path& assets) {
    // The list has a single entry, so PlayMission(1) opens this mission.
    MissionRoad::WriteAsset(assets, "Missions/MissionList.json", R"({"settings": ["Missions/Calm"]})");
    // The start values 2, 4 and 8 all differ, so the first stroke can't merge them. The 8 at X 1
    // has room to both sides and the 4 at Y 1 has room both up and down, so whichever direction
    // comes first moves something.
    MissionRoad::WriteAsset(assets, "Missions/Calm.json", R"({
  "GameConfig": { "GameType": 1, "Width": 4, "Height": 4,
    "SpawnUnitSetting": [ { "value": 2, "percentageSpawn": 100.0 } ], "MultipleCoefficient": 2,
    "CustomSpawn": [ { "Score": 2, "X": 0, "Y": 0 }, { "Score": 4, "X": 3, "Y": 1 }, { "Score": 8, "X": 1, "Y": 3 } ] },
  "Guid": "test-calm",
  "Tasks": [ { "type": 1, "targetValue": 2048, "amount": 1 } ],
  "LimitationsData": [ { "Type": 2, "TargetValue": 100 } ],
  "gemReward": [1, 2, 3]
})");
}

// Starts the calm mission, closes its entrance window and drives a tutorial controller of its own,
// built on the scene's view pool and swipe controller. Tests choose the steps themselves, while
// swipes still reach the real board.
class MissionTutorialTest : public ::testing::Test {
protected:
    MissionTutorialTest() : mission(false, CalmMission) {
        mission.road.StartToMenu();
        mission.PlayMission(1);
        mission.road.finger->Click(mission.road.Element("Panel/OkButton"));  // the entrance window
        tutorial = std::make_unique<MissionTutorialController>(mission.road.Scene<Views::ViewPool>(),
                                                               mission.road.Scene<Core::Game::GameSwipeController>());
    }
    // The controller works on the pool and swipe controller of the running scene, so it has to go
    // before mission takes that scene down.
    ~MissionTutorialTest() override { tutorial.reset(); }

    // StepData wants the arrow second; here it comes last, so that steps without one can leave it
    // out. An empty arrow name means that no arrow is shown.
    static StepData Step(const std::string& key, ActionType action, bool canSkip = false, std::string arrow = {}) {
        return {key, std::move(arrow), canSkip, action};
    }
    // Gives the description key, not the translated text. A missing view and one that is inactive,
    // itself or through a parent, both read "(none)", so a test can compare one string in either
    // case.
    std::string Shown() {
        auto* view = tutorial->TutorialView();
        return view && view->gameObject().activeInHierarchy() ? view->DescriptionKey() : "(none)";
    }
    // A stroke the board answers with a turn, whichever way the first mission's units lie.
    bool SwipeThatMoves() {
        // A stroke that shifts nothing does not end in Step, so the next direction is tried. On
        // the untouched calm board Left is enough, as the 4 at X 3 has room to move.
        for (const auto direction :
             {GameSwipeDirection::Left, GameSwipeDirection::Right, GameSwipeDirection::Up, GameSwipeDirection::Down})
            if (mission.road.Play(direction) == GameRoad::TurnEnd::Step) return true;
        return false;
    }

    // Declared before tutorial, so it is built first and destroyed last.
    MissionRoad mission;
    std::unique_ptr<MissionTutorialController> tutorial;
};

TEST_F(MissionTutorialTest, EachSwipeMovesTheBoardAndEndsOneStepAndTheLastOneTakesTheOverlayAway) {
    tutorial->ShowTutorial({{Step("TUTORIAL_A", ActionType::Swipe), Step("TUTORIAL_B", ActionType::Swipe)}});
    EXPECT_EQ(Shown(), "TUTORIAL_A");
    // Kept while the overlay is up, because TutorialView() no longer gives it once the last step
    // ends. The pool only switches the object off, so the pointer can still be asked for its
    // state.
    auto* overlay = tutorial->TutorialView();
    ASSERT_TRUE(SwipeThatMoves()) << "the overlay must not keep the board from playing";
    EXPECT_EQ(Shown(), "TUTORIAL_B");
    ASSERT_TRUE(SwipeThatMoves());
    EXPECT_EQ(Shown(), "(none)");
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "back in the pool";
}

TEST_F(MissionTutorialTest, AStrokeReportedTwiceInOneFrameEndsTwoSwipeSteps) {
    tutorial->ShowTutorial({{Step("TUTORIAL_A", ActionType::Swipe), Step("TUTORIAL_B", ActionType::Swipe),
                             Step("TUTORIAL_C", ActionType::Swipe)}});
    auto& swipes = mission.road.Scene<Core::Game::GameSwipeController>();
    // Both swipes are reported directly, with no frame between them. Left ends A at once, and B
    // must already be listening when Up arrives; if the next step began a frame later, the second
    // swipe would be lost and B would still show.
    swipes.Swipe(GameSwipeDirection::Left);
    swipes.Swipe(GameSwipeDirection::Up);
    EXPECT_EQ(Shown(), "TUTORIAL_C");
}

TEST_F(MissionTutorialTest, ATouchStepEndsAtTheFirstLookThatFindsAFingerDownEvenOneAlreadyDown) {
    // The third step wants a swipe, so the resting finger can't end it and the test can see
    // exactly where the touch steps stopped.
    tutorial->ShowTutorial({{Step("TUTORIAL_A", ActionType::TapOnScreen), Step("TUTORIAL_B", ActionType::TapOnScreen),
                             Step("TUTORIAL_C", ActionType::Swipe)}});
    mission.road.host.StepFrames(5);
    EXPECT_EQ(Shown(), "TUTORIAL_A") << "no finger, no end";
    auto& finger = *mission.road.finger;
    finger.Down({20.0f, 20.0f});
    finger.Frame();
    EXPECT_EQ(Shown(), "TUTORIAL_B") << "the first step ends in the frame the finger comes down";
    // One look is made per frame: the first frame ends A but not B as well, though the finger is
    // down for both.
    finger.Frame();
    EXPECT_EQ(Shown(), "TUTORIAL_C") << "the same finger, still down a frame later, ends the next one";
    finger.Up({20.0f, 20.0f});
    finger.Frame();
}

TEST_F(MissionTutorialTest, EachStepShowsOnlyItsOwnArrowAndTheSkipButtonWhereAllowed) {
    tutorial->ShowTutorial({{Step("TUTORIAL_A", ActionType::Swipe, false, "MissionTutorialArrowView1"),
                             Step("TUTORIAL_B", ActionType::Swipe, true, "MissionTutorialArrowView2"),
                             Step("TUTORIAL_C", ActionType::Swipe, false)}});
    // Swipes are reported straight to the controller, so the steps change without a turn on the
    // board and the views can be checked right after each call.
    auto& swipes = mission.road.Scene<Core::Game::GameSwipeController>();
    auto* first = tutorial->ArrowView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "MissionTutorialArrowView1");
    EXPECT_FALSE(tutorial->TutorialView()->IsSkipButtonShown());

    swipes.Swipe(GameSwipeDirection::Left);
    auto* second = tutorial->ArrowView();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "MissionTutorialArrowView2");
    EXPECT_FALSE(first->gameObject().activeSelf()) << "the first arrow went back before the second came";
    EXPECT_FLOAT_EQ(second->transform().localRotation(), 180.0f) << "the arrow template's own turn";
    EXPECT_TRUE(tutorial->TutorialView()->IsSkipButtonShown());

    // C names no arrow and can't be skipped. The same overlay just showed the skip button for B,
    // so the button has to be hidden again, not merely left alone.
    swipes.Swipe(GameSwipeDirection::Left);
    EXPECT_EQ(tutorial->ArrowView(), nullptr);
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_FALSE(tutorial->TutorialView()->IsSkipButtonShown());
}

TEST_F(MissionTutorialTest, SkipTakesTheOverlayAwayAtOnceAndNoLaterStepShows) {
    // The first step ends at a touch, and the click on the skip button is a touch too. The skip
    // has to win, or that click would bring up B instead of closing the overlay.
    tutorial->ShowTutorial(
        {{Step("TUTORIAL_A", ActionType::TapOnScreen, true), Step("TUTORIAL_B", ActionType::Swipe, true)}});
    mission.road.host.Step();
    auto* overlay = tutorial->TutorialView();
    mission.road.finger->Click(Core::LayoutAsset::Element(overlay->gameObject(), "SkipButton"));
    EXPECT_EQ(Shown(), "(none)");
    EXPECT_TRUE(tutorial->IsSkip());
    // B would have waited for a swipe, so a real one is played to show that nothing is still
    // listening; the frames after it leave time for a late step to appear.
    ASSERT_TRUE(SwipeThatMoves());
    mission.road.host.StepFrames(3);
    EXPECT_EQ(Shown(), "(none)");
    EXPECT_FALSE(overlay->gameObject().activeSelf());
}

TEST_F(MissionTutorialTest, NoStepsTakesAndReturnsTheOverlayAndAStepWithoutActionWaitsForASkip) {
    tutorial->ShowTutorial({});
    EXPECT_EQ(Shown(), "(none)");

    MissionTutorialController another(mission.road.Scene<Views::ViewPool>(),
                                      mission.road.Scene<Core::Game::GameSwipeController>());
    // With no action to wait for, the step logs an error but stays up. It is made skippable, and
    // the skip handler called below takes it away.
    another.ShowTutorial({{Step("TUTORIAL_A", ActionType::None, true)}});
    EXPECT_TRUE(mission.road.host.Log().Contains(Engine::LogLevel::Error, "Action is none!"));
    ASSERT_NE(another.TutorialView(), nullptr);
    another.OnSkipTutorial();
    EXPECT_EQ(another.TutorialView(), nullptr);
}

}  // namespace
}  // namespace Scenes::Testing

namespace Scenes::Testing {
namespace {

// The game's own first mission: its entrance, then its tutorial, whose two swipe steps each also move the board.
TEST(MissionTutorialRoad, TheFirstMissionTeachesTheSwipeAfterItsEntrance) {
    // Uses the game's own missions, not the calm one, and the scene's own tutorial controller, so
    // the steps and their start after the entrance are the authored ones.
    MissionRoad mission;
    mission.road.host.Backend().SetScreenSize({540, 960});
    mission.road.StartToMenu();
    mission.PlayMission(1);
    const auto size = mission.road.host.Backend().ScreenSize();
    auto& tutorial = mission.road.Scene<MissionTutorialController>();
    mission.road.host.StepFrames(2);
    // The pictures are only written to files; no expectation reads them.
    TestSupport::Screenshot::CaptureToFile(size, TestSupport::Screenshot::OutputPath("mission-entrance.png"));
    EXPECT_EQ(tutorial.TutorialView(), nullptr) << "the tutorial waits for the entrance window";

    mission.road.finger->Click(mission.road.Element("Panel/OkButton"));
    ASSERT_TRUE(mission.road.host.StepUntil([&] { return tutorial.TutorialView() != nullptr; }, 5));
    mission.road.host.StepFrames(2);
    TestSupport::Screenshot::CaptureToFile(size, TestSupport::Screenshot::OutputPath("mission-tutorial.png"));
    EXPECT_EQ(tutorial.TutorialView()->DescriptionKey(), "TUTORIAL_SWIPE");
    ASSERT_NE(tutorial.ArrowView(), nullptr);

    // Taken before the swipe, so that one stroke can be shown to do both jobs: change the board
    // and end the tutorial step.
    const auto before = mission.road.Units();
    EXPECT_EQ(mission.road.Play(GameSwipeDirection::Left), GameRoad::TurnEnd::Step);
    EXPECT_NE(mission.road.Units(), before);
    ASSERT_NE(tutorial.TutorialView(), nullptr);
    EXPECT_EQ(tutorial.TutorialView()->DescriptionKey(), "TUTORIAL_MERGE");
    EXPECT_EQ(tutorial.ArrowView(), nullptr);
    EXPECT_TRUE(tutorial.TutorialView()->IsSkipButtonShown());
    EXPECT_EQ(mission.road.Play(GameSwipeDirection::Down), GameRoad::TurnEnd::Step);
    EXPECT_EQ(tutorial.TutorialView(), nullptr) << "both steps done";
}

// A tutorial that starts under a full-screen ad, as one does when the mission's start shows an interstitial: a touch
// on the ad and the tap that closes it are the ad's, and only a touch on the game after it ends the step.
TEST(MissionTutorialUnderAnAd, TouchesOnTheAdAndTheTapThatClosesItEndNoStep) {
    MissionRoad mission(true, CalmMission);
    mission.road.host.Backend().SetScreenSize({540, 960});
    mission.road.StartToMenu();
    mission.WaitUntilOnline();
    auto& network = mission.road.host.AdNetwork();
    // A copy: the changes take effect through SetSettings below. They are made before the mission
    // is entered and the ad is waited for, and let the ad be closed after 1000 ms.
    auto settings = network.Settings();
    settings.Format(Engine::Ads::AdFormat::Interstitial).lengthMs = 1000;
    settings.Format(Engine::Ads::AdFormat::Interstitial).closableAfterMs = 1000;
    network.SetSettings(settings);
    mission.PlayMission(1);
    mission.road.finger->Click(mission.road.Element("Panel/OkButton"));
    auto& interstitial = *mission.road.host.ProjectContainer().Resolve<Modules::Ads::Formats::Interstitial>();
    ASSERT_TRUE(mission.road.host.StepUntil([&] { return interstitial.Ad() && interstitial.Ad()->IsLoaded(); }, 300));
    Core::AdsSystem::AdScreenView* screen = nullptr;
    // Looks at the root objects themselves, not at their children, so the ad screen has to sit on
    // a root of the active scene.
    for (Engine::GameObject* root : mission.road.host.ActiveScene().GetRootGameObjects())
        if (auto* view = root->GetComponent<Core::AdsSystem::AdScreenView>()) screen = view;
    ASSERT_NE(screen, nullptr);

    // The result is not awaited, since the test itself has to step the frames in which the ad
    // comes up.
    mission.AdsFacade().ShowInterstitial(Core::AdsSystem::AdPlacements::StartMission, nullptr).Forget();
    ASSERT_TRUE(mission.road.host.StepUntil([&] { return screen->IsShown(); }, 60)) << "the ad never came up";
    auto& tutorial = mission.road.Scene<MissionTutorialController>();
    // A ends at any touch and B needs a swipe, so a single tap that gets through shows as B and
    // can't run on past it.
    tutorial.ShowTutorial(
        {{{"TUTORIAL_A", {}, false, ActionType::TapOnScreen}, {"TUTORIAL_B", {}, false, ActionType::Swipe}}});
    const auto shown = [&tutorial] {
        auto* view = tutorial.TutorialView();
        return view ? view->DescriptionKey() : "(none)";
    };
    // The centre of the 540 x 960 screen. The same point is tapped under the ad and again after
    // it, so the ad is the only thing that differs between the two taps.
    const Engine::Vector2 middle{270.0f, 480.0f};
    mission.road.finger->Click(middle);
    mission.road.host.StepFrames(3);
    EXPECT_EQ(shown(), "TUTORIAL_A") << "a tap on the ad ended the step";

    // The close button is not active from the start, so the test waits for it; a click before that
    // would not close the ad.
    ASSERT_TRUE(
        mission.road.host.StepUntil([&] { return screen->CloseButton()->gameObject().activeInHierarchy(); }, 120));
    mission.road.finger->Click(screen->CloseButton()->gameObject());
    ASSERT_TRUE(mission.road.host.StepUntil([&] { return !screen->IsShown(); }, 10)) << "the ad stayed up";
    // The closing tap happens just as the game gets its input back, so a few frames are run to
    // catch a touch that leaks through late.
    mission.road.host.StepFrames(3);
    EXPECT_EQ(shown(), "TUTORIAL_A") << "the tap that closed the ad ended the step";

    mission.road.finger->Click(middle);
    mission.road.host.StepFrames(2);
    EXPECT_EQ(shown(), "TUTORIAL_B");
}

}  // namespace
}  // namespace Scenes::Testing
