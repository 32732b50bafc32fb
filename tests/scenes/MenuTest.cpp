// The menu and the settings window as a player meets them: start-up, the panels, the switches, the languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Button.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/analytics/GameAnalytics.h"
#include "src/board/GameLoader.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/AudioClipCache.h"
#include "src/frame/AudioSystem.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/ToggleButton.h"
#include "src/frame/WindowScenario.h"
#include "src/meta/GemDataHolder.h"
#include "src/meta/SettingWindow.h"
#include "src/meta/ShopWindow.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionSettingsHolder.h"

namespace Scenes::Testing {
namespace {

using Core::WindowSystem::WindowScenario;
using Core::WindowSystem::WindowType;

// The fixture owns one game host per test, since gtest builds a new fixture object for each
// TEST_F. Provider and Settings come from the project container and outlast a scene change, while
// Windows and the sound source belong to the active scene. The accessors therefore look everything
// up on each call, and a reference taken from a scene must not be used after the next load.
class MenuTest : public ::testing::Test {
protected:
    Core::SceneProvider& Provider() { return *road.host.ProjectContainer().Resolve<Core::SceneProvider>(); }
    Core::ApplicationSettingManager& Settings() {
        return *road.host.ProjectContainer().Resolve<Core::ApplicationSettingManager>();
    }
    WindowScenario& Windows() { return road.Scene<WindowScenario>(); }
    // May be null, so OpenSettings checks the pointer before anything else reads it.
    Core::Windows::SettingWindow* SettingsWindow() {
        return Windows().GetWindow<Core::Windows::SettingWindow>(WindowType::Setting);
    }
    std::string TextOf(const std::string& path) { return road.Element(path).GetComponent<Engine::Text>()->text; }
    // Clicks playing on the scene's sound source; a clip ends within half a second, so a test waits that long
    // before the next click it counts.
    int SoundsPlaying() {
        // Reads only the first audio source on the sound system's object, so that object must
        // carry at least one.
        auto& audio = road.Scene<Core::Audio::AudioSystem>();
        return audio.gameObject().GetComponents<Engine::AudioSource>().front()->PlayingOneShots();
    }
    // Counts the sounds one click adds by comparing the number playing before and after. The 40
    // frames, about 0.67 s at 60 frames a second, let earlier clips run out first; one ending
    // between the two counts would cancel the new click and give 0 instead of 1.
    int ClicksOf(const std::string& path) {
        road.host.StepFrames(40);
        const int before = SoundsPlaying();
        road.finger->Click(road.Element(path));
        return SoundsPlaying() - before;
    }
    // An ASSERT here leaves only this helper: the calling test records the failure but carries on
    // with its next line.
    void OpenSettings() {
        road.finger->Click(road.Element("UpPanel/SettingButton"));
        ASSERT_NE(SettingsWindow(), nullptr);
        ASSERT_TRUE(SettingsWindow()->IsOpen());
    }
    bool ToggleShows(const std::string& row) {
        return road.Element("Panel/" + row + "/Toggle").GetComponent<Core::ToggleButton>()->Active();
    }

    // Constructed but not started, so a test can build the project container or change settings
    // before it picks Start or StartToMenu.
    GameRoad road;
};

// The listener notes the scene that is active when a load is announced, so the list holds the
// scenes being left, not those being entered. Five loads give five names; the restart is the last
// one and leaves MissionScene for MissionScene.
TEST_F(MenuTest, EveryLoadIsToldOnceBeforeItIsAskedForOnTheRoadThroughAllFourScenes) {
    // Building the container before start-up lets the test subscribe in time for the very first
    // load, the one out of InitScene.
    road.host.ProjectContainer().Build();
    std::vector<std::string> told;
    const auto onLoad = Provider().LoadSceneEvent.Subscribe([&told, this] {
        EXPECT_FALSE(Engine::SceneManager::Instance().HasPendingLoad()) << "told after the load was asked for";
        told.push_back(road.host.ActiveScene().name());
    });
    road.StartToMenu();
    road.PlayFromMenu();
    OpenSettings();
    road.finger->Click(road.Element("Panel/MenuButton"));
    road.host.StepFrames(2);
    ASSERT_TRUE(road.InScene("MenuScene"));
    const auto& missions = road.host.ProjectContainer().Resolve<Core::Game::Mission::MissionSettingsHolder>()->settings;
    road.Scene<Core::Game::GameLoader>().LoadMissionGame(missions.front());
    road.host.StepFrames(2);
    ASSERT_TRUE(road.InScene("MissionScene"));
    Provider().RestartCurrentScene();
    road.host.StepFrames(2);
    EXPECT_TRUE(road.InScene("MissionScene"));
    EXPECT_EQ(told, (std::vector<std::string>{"InitScene", "MenuScene", "GameScene", "MenuScene", "MissionScene"}));
    const auto errors = road.host.Log().LinesAt(Engine::LogLevel::Error);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuTest, StartUpShowsTheMenuWithTheNewPlayersGemsAndItsMusic) {
    road.StartToMenu();
    EXPECT_EQ(TextOf("UpPanel/GemBalance/Amount"), "110");
    EXPECT_EQ(TextOf("CentralPanel/PlayButton/Label"), "Play");
    auto& audio = road.Scene<Core::Audio::AudioSystem>();
    EXPECT_EQ(audio.CurrentTheme(), Core::Audio::Theme::ClassicGameBackgroundTheme);
    EXPECT_FALSE(audio.IsMuteTheme());
    // No frame is stepped between adding the gems and reading the label, so the balance text has
    // to follow the change at once: 110 + 5 = 115.
    road.host.ProjectContainer().Resolve<Core::Gem::GemDataHolder>()->AddGems(5);
    EXPECT_EQ(TextOf("UpPanel/GemBalance/Amount"), "115");
}

// Each scene has its own sound system, but the clip cache lives in the project container. The same
// clip pointer in the menu and on the board, and an unchanged count at the end, show that later
// scenes reuse what is already loaded.
TEST_F(MenuTest, EachSceneStartsItsThemeOverClipsReadOncePerRun) {
    road.StartToMenu();
    auto& clips = *road.host.ProjectContainer().Resolve<Core::Audio::AudioClipCache>();
    // Taken once the menu is up, so clips first read by the board or the mission would raise the
    // later count and fail the test.
    const std::size_t read = clips.Count();
    const auto click = road.Scene<Core::Audio::AudioSystem>().GetAudioClip(Core::Audio::Sound::MenuClick);
    ASSERT_NE(click, nullptr);
    road.PlayFromMenu();
    auto& board = road.Scene<Core::Audio::AudioSystem>();
    EXPECT_EQ(board.CurrentTheme(), Core::Audio::Theme::ClassicGameBackgroundTheme);
    EXPECT_EQ(board.GetAudioClip(Core::Audio::Sound::MenuClick), click);
    const auto& missions = road.host.ProjectContainer().Resolve<Core::Game::Mission::MissionSettingsHolder>()->settings;
    road.Scene<Core::Game::GameLoader>().LoadMissionGame(missions.front());
    road.host.StepFrames(2);
    ASSERT_TRUE(road.InScene("MissionScene"));
    EXPECT_EQ(road.Scene<Core::Audio::AudioSystem>().CurrentTheme(), Core::Audio::Theme::MissionGameBackgroundTheme);
    EXPECT_EQ(clips.Count(), read) << "a scene read a sound file again";
}

// The first tap must make the button non-interactable, so that the second one does nothing. That
// state is read before the board loads, because the button belongs to the menu scene.
TEST_F(MenuTest, TwoFastTapsOnPlayLoadTheBoardOnce) {
    road.StartToMenu();
    int loads = 0;
    const auto onLoad = Provider().LoadSceneEvent.Subscribe([&loads] { ++loads; });
    auto& play = road.Element("CentralPanel/PlayButton");
    road.finger->Click(play);
    road.finger->Click(play);
    EXPECT_FALSE(play.GetComponent<Engine::Button>()->interactable());
    ASSERT_TRUE(road.host.StepUntil([this] { return road.InGameScene(); }, 90));
    // A second load could arrive after the board has appeared, so another 60 frames pass before
    // the loads are counted.
    road.host.StepFrames(60);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(road.InGameScene());
}

TEST_F(MenuTest, TheBoardSavedBeforeTheSettingsIsThereAgainAfterTheWayBackThroughTheMenu) {
    road.Start();
    // Each swipe must count as a real turn, so the board compared later is one that play has
    // changed.
    for (auto d : {Core::Game::GameSwipeDirection::Left, Core::Game::GameSwipeDirection::Down,
                   Core::Game::GameSwipeDirection::Right})
        EXPECT_EQ(road.Play(d), GameRoad::TurnEnd::Step);
    // A copy of the units, because the scene they come from is gone by the time of the comparison.
    const std::vector<std::string> before = road.Units();

    OpenSettings();
    EXPECT_TRUE(SettingsWindow()->IsMenuButtonShown()) << "opened in a game";
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the board stands still behind the settings";
    Windows().ShowWindow(WindowType::Setting, {});
    EXPECT_TRUE(SettingsWindow()->IsMenuButtonShown()) << "a show without open data keeps the button";
    road.finger->Click(road.Element("Panel/MenuButton"));
    road.host.StepFrames(2);
    ASSERT_TRUE(road.InScene("MenuScene"));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the window's pause ended with its scene";
    OpenSettings();
    EXPECT_FALSE(SettingsWindow()->IsMenuButtonShown()) << "opened in the menu";
    road.finger->Click(road.Element("Panel/CloseButton"));
    road.PlayFromMenu();
    EXPECT_EQ(road.Units(), before);
}

TEST_F(MenuTest, TheSwitchesShowWhatIsStoredAndEachClicksOnlyWhileSoundIsOn) {
    // Vibration is switched off before the menu starts, so one switch has to differ from the
    // others, and a window that simply showed every switch as on would fail.
    road.host.ProjectContainer().Build();
    Settings().SetVibrationEnable(false);
    road.StartToMenu();
    const auto stored = Engine::PlayerPrefs::FilePath();
    // Flushing first puts pending changes on disk, so the write time taken next can move only
    // through something done afterwards.
    Engine::PlayerPrefs::Save();
    const auto writtenBefore = std::filesystem::last_write_time(stored);
    OpenSettings();
    EXPECT_TRUE(ToggleShows("Music"));
    EXPECT_TRUE(ToggleShows("Sound"));
    EXPECT_FALSE(ToggleShows("Vibration"));
    EXPECT_TRUE(ToggleShows("ShowNumbers"));
    road.host.Step();
    EXPECT_EQ(std::filesystem::last_write_time(stored), writtenBefore) << "showing the window wrote a switch";

    // The order of clicks matters. Sound goes off silently, vibration is toggled while sound is
    // off, and sound coming back on is already heard, so the setting changes before the click is
    // played. Music and numbers are then toggled with sound on and count 1 each.
    EXPECT_EQ(ClicksOf("Panel/Sound/Toggle"), 0) << "sound off is silent";
    EXPECT_FALSE(Settings().SoundEnable());
    EXPECT_EQ(ClicksOf("Panel/Vibration/Toggle"), 0) << "sound is off";
    EXPECT_TRUE(Settings().VibrationEnable());
    EXPECT_EQ(ClicksOf("Panel/Sound/Toggle"), 1) << "sound on is heard";
    EXPECT_EQ(ClicksOf("Panel/Music/Toggle"), 1);
    EXPECT_FALSE(Settings().MusicEnable());
    EXPECT_TRUE(road.Scene<Core::Audio::AudioSystem>().IsMuteTheme()) << "the music stops at once";
    EXPECT_EQ(ClicksOf("Panel/ShowNumbers/Toggle"), 1);
    EXPECT_FALSE(Settings().ShowNumber());
    // Sound is on again here, so the 0 comes from the button itself and not from muting.
    EXPECT_EQ(ClicksOf("Panel/RusButton"), 0) << "the language buttons make no sound";
}

// The whole recorded list is compared, so any other event sent during start-up or by the window
// would fail the test too.
TEST_F(MenuTest, ShowingAndHidingAWindowEachSendItsDesignEvent) {
    road.StartToMenu();
    OpenSettings();
    SettingsWindow()->Hide();
    std::vector<std::string> ids;
    for (const auto& event : Engine::Analytics::GameAnalytics::RecordedEvents()) ids.push_back(event.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Show:Window:Setting", "Hide:Window:Setting"}));
}

TEST_F(MenuTest, OfflineTheBottomShopOpensTheNoConnectionDialogSilently) {
    road.StartToMenu();
    EXPECT_EQ(ClicksOf("BottomPanel/ShopButton"), 0);
    auto* dialog = Windows().GetWindowBase(WindowType::NoInternetWindow);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    // Null rather than merely closed: the shop window was not created at all.
    EXPECT_EQ(Windows().GetWindowBase(WindowType::ShopWindow), nullptr);
    EXPECT_EQ(ClicksOf("Panel/CancelButton"), 0);
    EXPECT_FALSE(dialog->IsOpen());
    // The upper gem button opens the shop in every case, at its gems.
    road.finger->Click(road.Element("UpPanel/GemBalance"));
    auto* shop = Windows().GetWindow<Core::Windows::ShopWindow>(WindowType::ShopWindow);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(shop->CurrentTab(), Core::Shop::ShopTab::Gems);
}

// Uses two hosts of its own instead of the fixture, because the point is what a second start reads
// from the first one's stored preferences.
TEST(MenuLanguage, ChangesEveryShownTextAtOnceAndIsKeptForTheNextStart) {
    // The copy goes to the temp folder under a name with the process id, so test processes running
    // at once don't overwrite each other's file.
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("isomerge-language-" + std::to_string(::getpid()));
    {
        GameRoad first;
        first.StartToMenu();
        first.finger->Click(first.Element("UpPanel/SettingButton"));
        first.finger->Click(first.Element("Panel/RusButton"));
        EXPECT_EQ(first.Element("CentralPanel/PlayButton/Label").GetComponent<Engine::Text>()->text, "Играть");
        EXPECT_EQ(first.Element("Panel/Header/Title").GetComponent<Engine::Text>()->text, "Настройки");
        // The copy below takes the preferences file as it is on disk, so the language choice must
        // have been written by the end of this frame.
        first.host.Step();
        std::filesystem::copy_file(Engine::PlayerPrefs::FilePath(), kept,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The callback puts the kept file in place while the second host is being constructed, before
    // the game starts and picks its language.
    GameRoad again([&kept](const std::filesystem::path&) {
        const std::filesystem::path file = Engine::PlayerPrefs::FilePath();
        Engine::PlayerPrefs::Discard();  // asking for the path read the store; the copy must be read afresh
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
    });
    // The callback has already run by now, so the temporary copy is no longer needed.
    std::filesystem::remove(kept);
    again.StartToMenu();
    // No language button is pressed in this run, so the Russian text can come only from the stored
    // choice.
    EXPECT_EQ(again.Element("CentralPanel/PlayButton/Label").GetComponent<Engine::Text>()->text, "Играть");
    EXPECT_EQ(again.Element("BottomPanel/ShopButton/Label").GetComponent<Engine::Text>()->text, "Магазин");
}

}  // namespace
}  // namespace Scenes::Testing
