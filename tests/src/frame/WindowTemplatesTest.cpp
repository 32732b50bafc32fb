/*
 * Takes window templates from a JSON file to a window on screen. The fixture points the resource
 * lookup at a temporary folder, so each test writes its own files and loads them by the same
 * relative names the game uses. One test follows a good file through loading, scene set-up,
 * showing and a change of language. The other feeds in damaged files, some through window classes
 * registered for the test, and expects each load to fail with a message naming both the file and
 * the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Resources.h"
#include "engine/render/Button.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/WindowTemplates.h"
#include "tests/src/frame/WindowTestScene.h"

namespace Core::WindowSystem {
namespace {

// A complete small window: a type and a pause flag, a panel with a sprite, a title and a label
// given by translation key, a button, and one child that starts inactive. The first test looks for
// most of these again in the built tree.
constexpr const char* NoInternet = R"({
  "name": "NoInternetWindow",
  "window": { "windowType": "NoInternetWindow", "pauseAtShow": true },
  "canvas": { "sortingOrder": 4 },
  "children": [
    { "name": "Panel", "size": [800, 500], "image": { "sprite": "sprites/ui/Window/Panel.png", "type": "Sliced" },
      "children": [
        { "name": "Title", "position": [0, 150], "size": [700, 100], "text": { "key": "NO_INTERNET_TITLE", "fontSize": 56 } },
        { "name": "CancelButton", "position": [0, -150], "size": [300, 100], "image": { "color": [0.2, 0.6, 0.3] },
          "button": {}, "children": [ { "name": "Label", "text": { "key": "OK" } } ] },
        { "name": "Hidden", "active": false }
      ] }
  ]
})";

class WindowTemplatesTest : public ::testing::Test {
protected:
    // The folder has to be set before a test loads a template, since the files are written there
    // and nowhere else.
    WindowTemplatesTest() {
        Engine::SdlImages::InstallGraphics();
        Engine::Resources::SetExtraFolder(_host.DataDir() / "assets");
        Engine::Localization::Load();
    }
    // The extra folder is static state that outlasts the fixture. The destructor body runs before
    // the members are destroyed, so the setting is cleared while the host still exists.
    ~WindowTemplatesTest() override { Engine::Resources::SetExtraFolder(std::nullopt); }

    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto path = _host.DataDir() / "assets" / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the caller goes on to load it.
        std::ofstream(path) << text;
    }

    Engine::Testing::TestHost _host;
    WindowTemplates _templates;
};

TEST_F(WindowTemplatesTest, AnAuthoredWindowIsBuiltWithItsTypeLayoutAndTranslatedTexts) {
    WriteAsset("Windows/NoInternetWindow.json", NoInternet);
    // The name is given without its extension here and with it in the failure test; the loader
    // accepts both.
    const auto windowTemplate = _templates.Load("Windows/NoInternetWindow");
    // The prototype already carries the type and the pause flag, so both can be checked before any
    // scene or window exists.
    const auto& prototype = *windowTemplate->Prototype().GetComponent<BaseWindow>();
    EXPECT_EQ(prototype.GetWindowType(), WindowType::NoInternetWindow);
    EXPECT_TRUE(prototype.PauseAtShow());

    // The capture is a shared pointer, which keeps the template alive until the scene's installer
    // puts it into a pool of one.
    _host.RegisterScene("Ui", [windowTemplate](Engine::Scene& scene) {
        scene.AddInstaller<Testing::WindowInstaller>(WindowScenario::WindowPool{windowTemplate});
    });
    // Bound before the boot, so that the one time manager is in place when the scene is set up.
    _host.ProjectContainer().Bind<TimeManager>().AsSingle();
    _host.Boot("Ui");
    auto& windows = *_host.ActiveScene().Container().Resolve<WindowScenario>();
    windows.ShowWindow(WindowType::NoInternetWindow, {});
    BaseWindow* window = windows.GetWindowBase(WindowType::NoInternetWindow);
    ASSERT_NE(window, nullptr);
    Engine::GameObject& root = window->gameObject();

    auto* panel = root.transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    // A sprite that is present means the picture named in the file was really loaded.
    EXPECT_NE(panel->gameObject().GetComponent<Engine::Image>()->sprite, nullptr);
    auto* title = panel->Find("Title")->gameObject().GetComponent<Engine::Text>();
    // The file holds only the key NO_INTERNET_TITLE, so this text comes from the translation table
    // of the current language.
    EXPECT_EQ(title->text, "No connection");
    EXPECT_EQ(title->fontSize, 56.0f);
    EXPECT_NE(panel->Find("CancelButton")->gameObject().GetComponent<Engine::Button>(), nullptr);
    // An inactive child is still built and can be found by name; it is only switched off.
    EXPECT_FALSE(panel->Find("Hidden")->gameObject().activeSelf());

    Engine::Localization::SetCurrentLanguage(Engine::Localization::Russian);
    EXPECT_EQ(title->text, "Нет соединения") << "a shown text follows the language at once";
    window->Hide();
    // Changed while the window is hidden, so the title gets its new text by the time of the show
    // below. This also leaves the language at English when the test ends.
    Engine::Localization::SetCurrentLanguage(Engine::Localization::English);
    // Shown directly on the window with no open data, since it already exists and the scenario is
    // not needed to make it.
    window->Show({});
    EXPECT_EQ(title->text, "No connection") << "a hidden text catches up when shown";
}

TEST_F(WindowTemplatesTest, ABrokenTemplateFailsTheLoadNamingTheFile) {
    // Each row gives a label for the trace, the file's text and a piece of the expected message.
    // The two Listed rows differ in one point: the first tree has the button but lacks
    // Panel/Items, while the second has both elements but Panel/Close carries no button.
    const struct {
        const char* name;
        const char* text;  // null: no file
        const char* reason;
    } cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"not json", "{ name: ", "not a JSON object"},
        {"no window", R"({"name": "W"})", "no \"window\""},
        {"unknown class", R"({"name": "W", "window": {"class": "Nope", "windowType": "Setting"}})", "Nope"},
        {"unknown type", R"({"name": "W", "window": {"windowType": "Settings"}})", "windowType"},
        {"missing picture", R"({"name": "W", "window": {"windowType": "Setting"},
            "children": [{"name": "P", "image": {"sprite": "sprites/ui/none.png"}}]})",
         "sprites/ui/none.png"},
        {"bad colour", R"({"name": "W", "window": {"windowType": "Setting"},
            "children": [{"name": "P", "image": {"color": [1, "red", 0]}}]})",
         "color"},
        {"unnamed element", R"({"name": "W", "window": {"windowType": "Setting"}, "children": [{}]})", "name"},
        {"toggle without image", R"({"name": "W", "window": {"windowType": "Setting"},
            "children": [{"name": "T", "toggle": {"on": "a.png", "off": "b.png"}}]})",
         "image"},
        {"toggle picture missing", R"({"name": "W", "window": {"windowType": "Setting"},
            "children": [{"name": "T", "image": {}, "toggle": {"on": "sprites/ui/none.png", "off": "x"}}]})",
         "sprites/ui/none.png"},
        {"animation without time", R"({"name": "W", "window": {"windowType": "Setting"},
            "children": [{"name": "A", "animation": {"name": "Exit", "seconds": 0}}]})",
         "seconds"},
        {"scroll list of no child", R"({"name": "W", "window": {"windowType": "Setting"},
            "children": [{"name": "L", "scrollList": {"content": "Items"}, "children": [{"name": "Other"}]}]})",
         "content"},
        {"asset of the class missing", R"({"name": "W", "window": {"class": "Stocked", "windowType": "ShopWindow"}})",
         "stock"},
        {"an element the class finds missing", R"({"name": "W", "window": {"class": "Listed", "windowType": "Setting"},
            "children": [{"name": "Panel", "children": [{"name": "Close", "button": {}}]}]})",
         "a Listed needs an element Panel/Items"},
        {"a button the class finds without one",
         R"({"name": "W", "window": {"class": "Listed", "windowType": "Setting"},
            "children": [{"name": "Panel", "children": [{"name": "Items"}, {"name": "Close"}]}]})",
         "a Listed needs a button Panel/Close"},
        {"asset of the class broken", R"({"name": "W", "window": {"class": "Restocked", "windowType": "ShopWindow"}})",
         "The stock list Shop/Stock.json is broken"},
    };
    // A class that is given an asset named in its window entry, as the shop is given its goods.
    _templates.RegisterClass(
        "Stocked", WindowTemplates::ClassLoader([](const nlohmann::ordered_json& window, const LayoutAsset& asset) {
            // The loader runs while the template is loaded, so a missing entry is reported then
            // and not when the window is first shown. The builder returned below is only reached
            // if the entry is there.
            if (!window.contains("stock")) asset.Fail("no \"stock\"");
            return [](Engine::GameObject& root) -> BaseWindow& { return root.AddComponent<BaseWindow>(); };
        }));
    // A class whose builder finds a list and a button of its tree by path.
    _templates.RegisterClass("Listed", {{"Panel/Items"}, {"Panel/Close"}},
                             [](Engine::GameObject& root) -> BaseWindow& { return root.AddComponent<BaseWindow>(); });
    // A class whose own asset is broken, and says so naming that asset only.
    _templates.RegisterClass(
        "Restocked", WindowTemplates::ClassLoader(
                         [](const nlohmann::ordered_json&, const LayoutAsset&) -> WindowTemplates::ClassBuilder {
                             // This text names the stock list and not the window file, yet the
                             // loop below looks for both. The load therefore has to add the name
                             // of the template to an error that comes from a class loader.
                             throw std::runtime_error("The stock list Shop/Stock.json is broken: no goods");
                         }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop variable refers to the array element itself, so subtracting the array's start
        // gives the row number: the first row uses Windows/Broken0.json and the second
        // Windows/Broken1.json. A name per row keeps one row's file from being read by another.
        const std::string file = "Windows/Broken" + std::to_string(&c - cases) + ".json";
        // The first row has no text, so its file is not written and the load meets a path that
        // does not exist.
        if (c.text) WriteAsset(file, c.text);
        try {
            (void)_templates.Load(file);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // Without the file name an author could not tell which template to repair, so it is
            // required for every row, whatever the reason.
            EXPECT_NE(message.find(file), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace Core::WindowSystem
