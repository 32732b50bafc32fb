/*
 * Checks that layout files are validated when they are loaded and that a valid one turns into the
 * right objects. A small in-memory sample is damaged at one place per case and passed to the
 * check, which must answer with a message that leads an author to the exact field. The intact
 * sample is then built and its components are read back. The last test takes the authored files
 * from disk through reading, describing and making, so that a file accepted by the first steps
 * cannot fail in the last.
 */
#include "src/frame/LayoutAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/platform/Resources.h"
#include "engine/render/GridLayout.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/frame/LayoutElement.h"
#include "support/TestHost.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;

class LayoutAssetTest : public ::testing::Test {
protected:
    // Graphics support is installed before a test body builds any image component.
    LayoutAssetTest() { Engine::SdlImages::InstallGraphics(); }

    Engine::Testing::TestHost _host;
    // Both arguments come back in the error text, as "The window template Windows/Sample.json is
    // broken: ". The first two tests pass their JSON in directly.
    const LayoutAsset _asset{"Windows/Sample.json", "window template"};
};

// A panel with one child of each component kind.
Json Sample() {
    // Valid as it stands, since one test builds it unchanged. The error cases address it by
    // zero-based position: /children/0 is Panel, and below it 0 is Title and 1 is Grid.
    return Json::parse(R"({ "name": "W", "children": [
      { "name": "Panel", "image": { "color": [1, 1, 1], "raycastTarget": false, "border": 4 },
        "children": [ { "name": "Title", "text": { "text": "Hi", "fontSize": 40, "alignment": "UpperLeft" } },
                      { "name": "Grid", "grid": { "columns": 3, "cellSize": [10, 10] } } ] } ] })");
}

// Numbers are checked for range as well as type. 4294967300 is 2^32 + 4, so cutting it to 32 bits
// would give a believable 4 columns, and 2.2e39 is beyond the largest float. Where the element
// itself is not an object it has no name to report, so its position stands in, as in W/Panel/[1].
TEST_F(LayoutAssetTest, EveryFieldABuildReadsIsCheckedAtLoadNamingTheFileTheElementAndTheField) {
    // Each row holds a JSON pointer to the place to change, the JSON text to put there, and a part
    // of the message expected from the check.
    const struct {
        const char* pointer;
        const char* value;
        const char* message;
    } cases[] = {
        // A build once read this where the load check did not, and threw when the window first opened.
        {"/children/0/image/raycastTarget", "5", "element W/Panel: image.raycastTarget is 5, not true or false"},
        {"/children/0/image/color/1", "1e300", "W/Panel: image.color[1] is 1e+300"},
        {"/children/0/image/border", "\"wide\"", "W/Panel: image.border is \"wide\""},
        {"/children/0/children/1/grid/columns", "4294967300", "W/Panel/Grid: grid.columns is 4294967300"},
        {"/children/0/children/1/grid/columns", "4.5", "W/Panel/Grid: grid.columns is 4.5"},
        {"/children/0/children/1/grid/columns", "0", "grid.columns is 0, not a whole number from 1"},
        {"/children/0/children/1/grid/cellSize/0", "\"x\"", "W/Panel/Grid: grid.cellSize[0] is \"x\""},
        {"/children/0/children/0/text/fontSize", "2.2e39", "W/Panel/Title: text.fontSize is 2.2e+39"},
        {"/children/0/children/0/text/key", "7", "W/Panel/Title: text.key is 7, not a text"},
        {"/children/0/children/0/text/alignment", "\"Top\"", "unknown text alignment \"Top\""},
        {"/children/0/children/0/active", "\"no\"", "W/Panel/Title: active is \"no\""},
        {"/children/0/children/0/text", "[]", "W/Panel/Title: text is [], not an object"},
        {"/children/0/children/1", "3", "W/Panel/[1]: is 3, not an object"},
        {"/children/0/animation", R"({"name": "Exit", "seconds": "1"})", "W/Panel: animation.seconds is \"1\""},
        {"/children/0/animation", R"([{"name": "Exit"}, {"name": "Exit", "fadeTo": true}])",
         "W/Panel: animation[1].fadeTo is true"},
        {"/children/0/scrollList", R"({"content": 1})", "W/Panel: scrollList.content is 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        // A fresh copy for each row, so that the damage of one does not reach the next.
        Json json = Sample();
        // Indexing by pointer replaces a value that exists and adds a member that does not, which
        // is how the animation, scrollList, active and text key rows get their fields.
        json[Json::json_pointer(c.pointer)] = Json::parse(c.value);
        try {
            _asset.Check(json);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            // Only a runtime_error gets here. The JSON library's own exceptions derive from
            // std::exception directly, so one leaking out of the check would fail the test.
            const std::string message = error.what();
            EXPECT_NE(message.find("The window template Windows/Sample.json is broken: "), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST_F(LayoutAssetTest, ABuildGivesTheComponentsWhatTheFileSays) {
    Engine::GameObject root("W");
    // The build fills a root supplied by the caller, so the objects are looked up below it by
    // name.
    _asset.Build(Sample(), root);
    auto& panel = root.transform().Find("Panel")->gameObject();
    EXPECT_FALSE(panel.GetComponent<Engine::Image>()->raycastTarget);
    auto* title = panel.transform().Find("Title")->gameObject().GetComponent<Engine::Text>();
    EXPECT_EQ(title->text, "Hi");
    EXPECT_EQ(title->fontSize, 40.0f);
    EXPECT_EQ(title->alignment, Engine::TextAnchor::UpperLeft);
    EXPECT_EQ(panel.transform().Find("Grid")->gameObject().GetComponent<Engine::GridLayout>()->columns, 3);
}

TEST_F(LayoutAssetTest, EveryAuthoredTemplateThatPassesItsCheckBuilds) {
    // The second name of each pair is a file known to exist. It is only used to locate its folder,
    // and that folder's content is then listed.
    const std::pair<const char*, const char*> folders[] = {{"Windows", "SettingWindow.json"},
                                                           {"Tutorial", "MissionTutorialView.json"}};
    for (const auto& [folder, known] : folders) {
        const auto found = Engine::Resources::PathOf(std::string(folder) + "/" + known).parent_path();
        // Every entry directly in the folder is treated as a template, so a new file is covered
        // without touching this test. Subfolders are not descended into.
        for (const auto& entry : std::filesystem::directory_iterator(found)) {
            const std::string file = std::string(folder) + "/" + entry.path().filename().string();
            SCOPED_TRACE(file);
            const LayoutAsset asset(file, "template");
            // Reading and describing come first and may throw out of the test. Only the making of
            // an already accepted description is held to not throwing.
            const LayoutElement element = asset.Describe(asset.Read());
            Engine::GameObject root(element.name);
            EXPECT_NO_THROW(LayoutAsset::Make(element, root));
        }
    }
}

}  // namespace
}  // namespace Core
