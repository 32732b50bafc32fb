/*
 * Plays whole window lifecycles through the window scenario inside a hosted scene: show, look up,
 * hide, show again and scene end. Windows are made from a pool of templates, and those marked as
 * pausing take a pause from the scene's time manager while they are open. The time manager counts
 * pauses and keeps the time scale at zero while the count is above zero, so most tests compare the
 * count with the scale. Two tests stand outside the fixture: one follows the early preparation of
 * templates, and the other exercises the counter alone.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/frame/WindowTestScene.h"

namespace Core::WindowSystem {
namespace {

using Testing::WindowTemplate;

// Remembers the open data of its last show.
class RecordingWindow : public BaseWindow {
public:
    // Records before passing the call on, so the base class still does the opening and the
    // pausing.
    void Show(const OpenData& openData) override {
        lastOpenData = openData;
        ++shows;
        BaseWindow::Show(openData);
    }
    OpenData lastOpenData;
    int shows = 0;
};

// A sibling of the recording window and not derived from it, which makes asking for the wrong
// class a real mismatch.
class OtherWindow : public BaseWindow {};

class WindowScenarioTest : public ::testing::Test {
protected:
    // The flag after the type says whether the window pauses the game. NoInternetWindow is the one
    // that does not, and MissionFailWindow is left out on purpose of the lookup test below.
    Testing::WindowHost game{{
        WindowTemplate<RecordingWindow>("SettingWindow", WindowType::Setting, true),
        WindowTemplate<RecordingWindow>("ShopWindow", WindowType::ShopWindow, true),
        WindowTemplate<OtherWindow>("NoInternetWindow", WindowType::NoInternetWindow, false),
        WindowTemplate("CompleteWindow", WindowType::CompleteWindow, true, /*authoredOpen=*/true),
    }};
    // Refers into the host, so it has to be declared after it.
    WindowScenario& windows = game.Windows();

    float TimeScale() const { return Engine::Time::timeScale(); }
};

TEST_F(WindowScenarioTest, TheFirstShowMakesTheWindowOnTheUiLayerAndLaterShowsReuseIt) {
    windows.ShowWindow(WindowType::Setting, {false});
    auto* settings = windows.GetWindow<RecordingWindow>(WindowType::Setting);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(settings->gameObject().name(), "SettingWindow(Clone)");
    EXPECT_EQ(settings->gameObject().GetComponent<Engine::Canvas>()->sortingLayerName, "UI");
    EXPECT_EQ(settings->gameObject().transform().parent(), nullptr) << "a root object of the scene";

    // Hiding keeps the object alive: the lookup after the second show must return this same
    // pointer, and the list of opened windows still holds one entry.
    settings->Hide();
    // The opposite value to the first show, so old data left in the window would be noticed.
    windows.ShowWindow(WindowType::Setting, {true});
    EXPECT_EQ(windows.GetWindow<RecordingWindow>(WindowType::Setting), settings);
    EXPECT_EQ(windows.OpenedWindows().size(), 1u);
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(settings->shows, 2);
    ASSERT_EQ(settings->lastOpenData.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(settings->lastOpenData[0])) << "the new open data reaches the window";
}

TEST_F(WindowScenarioTest, GetWindowNeverMakesOneAndRefusesTheWrongClass) {
    EXPECT_EQ(windows.GetWindow<RecordingWindow>(WindowType::ShopWindow), nullptr);
    EXPECT_TRUE(windows.OpenedWindows().empty());
    // The window exists now, so the cast below fails because of its class. A window not made yet
    // gives null instead, as the first lines of this test show.
    windows.ShowWindow(WindowType::NoInternetWindow, {});
    EXPECT_THROW(windows.GetWindow<RecordingWindow>(WindowType::NoInternetWindow), std::bad_cast);
    EXPECT_NE(windows.GetWindow<BaseWindow>(WindowType::NoInternetWindow), nullptr);
}

TEST_F(WindowScenarioTest, ATypeWithoutTemplateIsLoggedAndChangesNothing) {
    windows.ShowWindow(WindowType::MissionFailWindow, {});
    EXPECT_TRUE(game.host.Log().Contains(Engine::LogLevel::Error, "Not found window in pool!"));
    EXPECT_TRUE(windows.OpenedWindows().empty());
    // The failed show must not have taken a pause, because there would be no window whose hiding
    // could give it back.
    EXPECT_EQ(game.Pauses().AmountCallPause(), 0);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(WindowScenarioTest, TheTimeScaleStaysAtZeroUntilTheLastPausingWindowCloses) {
    windows.ShowWindow(WindowType::Setting, {});
    windows.ShowWindow(WindowType::ShopWindow, {});
    EXPECT_EQ(game.Pauses().AmountCallPause(), 2);
    // One of two pauses is returned, which leaves a count of 1 and the scale at zero.
    windows.GetWindowBase(WindowType::Setting)->Hide();
    EXPECT_EQ(TimeScale(), 0.0f);
    // The frame time is read after a step, so that it belongs to a frame that ran under the zero
    // scale.
    game.host.Step();
    EXPECT_EQ(Engine::Time::deltaTime(), 0.0f) << "the board's game time stands still";
    windows.GetWindowBase(WindowType::ShopWindow)->Hide();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(game.Pauses().AmountCallPause(), 0);
}

TEST_F(WindowScenarioTest, APausingWindowShownTwiceHoldsOnePause) {
    windows.ShowWindow(WindowType::Setting, {});
    // Showing a window that is already open takes no second pause. With a count of 2 the single
    // hide below would bring it to 1 and leave the game stopped.
    windows.ShowWindow(WindowType::Setting, {});
    EXPECT_EQ(game.Pauses().AmountCallPause(), 1);
    windows.GetWindowBase(WindowType::Setting)->Hide();
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(WindowScenarioTest, ANonPausingWindowNeverTouchesTheTimeScale) {
    windows.ShowWindow(WindowType::NoInternetWindow, {});
    EXPECT_EQ(TimeScale(), 1.0f);
    windows.GetWindowBase(WindowType::NoInternetWindow)->Hide();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(game.Pauses().AmountCallPause(), 0);
}

// Authored visible, the window would otherwise count as open before its first show and never take its pause.
TEST_F(WindowScenarioTest, ATemplateAuthoredOpenStillPausesAtItsFirstShow) {
    windows.ShowWindow(WindowType::CompleteWindow, {});
    EXPECT_EQ(game.Pauses().AmountCallPause(), 1);
    EXPECT_EQ(TimeScale(), 0.0f);
}

// The two windows cover both states at the scene end: one still holds its pause and the other has
// already returned it. The time manager is read after the change and must be back at zero, or the
// next scene would start frozen.
TEST_F(WindowScenarioTest, TheSceneEndGivesBackThePausesOfItsWindowsOpenOrHidden) {
    windows.ShowWindow(WindowType::Setting, {});  // still open when the scene ends
    windows.ShowWindow(WindowType::ShopWindow, {});
    windows.GetWindowBase(WindowType::ShopWindow)->Hide();  // released once already
    Engine::SceneManager::Instance().LoadScene("Other");
    // The scene change is given a frame before the count is read.
    game.host.Step();
    EXPECT_EQ(game.Pauses().AmountCallPause(), 0);
    EXPECT_EQ(TimeScale(), 1.0f);
}

// What a window needs is prepared in the scene's first quiet second, one template a frame, without making a window:
// each template is built once as its prototype (which loads its pictures), and one that cannot be built is left for
// its show to report.
TEST(WindowScenarioPreparing, BuildsEachTemplateOnceAfterTheFirstSecondAndMakesNoWindow) {
    // Declared before the template whose builder holds a reference to it, so the counter outlives
    // that builder.
    int builds = 0;
    const auto counted = std::make_shared<Engine::Template>("SettingWindow", [&builds](Engine::GameObject& root) {
        ++builds;
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<BaseWindow>().SetEditorFields(WindowType::Setting, true);
    });
    // Fails every time it is built. Stepping the frames below must survive that, and the error has
    // to reach the caller once this window is really asked for.
    const auto broken = std::make_shared<Engine::Template>(
        "ShopWindow", [](Engine::GameObject&) { throw std::runtime_error("ShopWindow.json: broken"); });
    // A host of its own, because these templates count and fail, which the shared set of the
    // fixture does not.
    Testing::WindowHost game{{counted, broken}};
    WindowScenario& windows = game.Windows();

    game.host.StepFrames(30);
    EXPECT_EQ(builds, 0) << "the scene's entrance plays first";
    // The two steps put the checks at frame 30 and frame 90, on either side of the scene's first
    // second.
    game.host.StepFrames(60);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(windows.OpenedWindows().empty());
    // The prepared prototype is not a window of the scenario, so a lookup still finds nothing.
    EXPECT_EQ(windows.GetWindowBase(WindowType::Setting), nullptr);

    windows.ShowWindow(WindowType::Setting, {});
    EXPECT_EQ(builds, 2) << "the show builds the window itself";
    EXPECT_THROW(windows.ShowWindow(WindowType::ShopWindow, {}), std::runtime_error);
}

// The count runs 0 after a release with nothing held, then 1, 2, 1 and 0, stays at 0 for one more
// release, and ends at 1. Without the stop at zero the extra releases would make it negative, and
// a later pause would not stop the game.
TEST(TimeManager, ReleasingMorePausesThanTakenKeepsTheCountAtZero) {
    // No scene or host is needed here. The services are declared first so that they outlive the
    // time manager.
    const Engine::EngineServices engine;
    TimeManager pauses;
    pauses.UnPause();
    EXPECT_EQ(pauses.AmountCallPause(), 0);
    pauses.Pause();
    pauses.Pause();
    pauses.UnPause();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    pauses.UnPause();
    pauses.UnPause();
    EXPECT_EQ(pauses.AmountCallPause(), 0);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    pauses.Pause();
    EXPECT_EQ(pauses.AmountCallPause(), 1) << "no debt is carried from the extra releases";
}

}  // namespace
}  // namespace Core::WindowSystem
