/*
 * Adds the mission scene's own components to a layout that is already built, finding elements by
 * path and storing pointers between them. Create runs the steps in turn (upper bar, mission panel,
 * block under the board) and returns pointers to the results. The panel's icon tables come from
 * the scene's fields, where each row names a template file. Such a file is read and its icon class
 * chosen while the table is built, but its elements are made only when the template is used.
 */
#include "src/composition/MissionHud.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"
#include "engine/render/Button.h"
#include "engine/render/Image.h"
#include "engine/render/Slider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/board/BoardTemplates.h"
#include "src/frame/Art.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/LayoutElement.h"
#include "src/modes/BuildTaskProgressIcon.h"
#include "src/modes/DecrementWithTotalTaskProgressIcon.h"
#include "src/modes/GameTimer.h"
#include "src/modes/MissionColorSetter.h"
#include "src/modes/MissionCubeFitter.h"
#include "src/modes/MissionPanelView.h"
#include "src/modes/MissionUpPanel.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;
using namespace Game::Mission;
using namespace Game::Mission::ProgressIcon;

// Gives null both when the path leads nowhere and when the element has no such component. The
// callers here store the result as it is, so code that uses those fields has to expect null.
template <typename T>
T* Part(Engine::GameObject& root, const char* path) {
    Engine::Transform* found = root.transform().Find(path);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

// Puts an icon class on a template's root, with its fields found by their element names.
using IconAdder = TaskProgressIcon& (*)(Engine::GameObject& root);

// The file supplies only the elements; the Slider component is added here and pointed at the
// "Fill" child. Without a "Slider" element the timer gets no bar, and without "Fill" it gets a
// slider that has no fill.
TaskProgressIcon& AddTimer(Engine::GameObject& root) {
    auto& timer = root.AddComponent<Game::UI::GameTimer>();
    if (auto* back = root.transform().Find("Slider")) {
        auto& slider = back->gameObject().AddComponent<Engine::Slider>();
        if (auto* fill = back->Find("Fill")) {
            // Becomes null when "Fill" has a plain transform instead of a RectTransform.
            slider.fillRect = dynamic_cast<Engine::RectTransform*>(fill);
            timer.fillImage = fill->gameObject().GetComponent<Engine::Image>();
        }
        timer._slider = &slider;
    }
    timer._leftTime = Part<Engine::Text>(root, "LeftTime");
    return timer;
}

// The icon classes a template may name; the name is looked up when the template loads, so a build finds it.
IconAdder IconClass(const std::string& cls) {
    // Built on the first call and kept. The lambdas capture nothing, so they convert to plain
    // function pointers, and each spells out its return type because a deduced one would be a
    // value instead of a reference. A new icon class needs a row here before a file can name it.
    static const std::map<std::string, IconAdder, std::less<>> classes{
        {"TaskProgressIcon",
         [](Engine::GameObject& root) -> TaskProgressIcon& { return root.AddComponent<TaskProgressIcon>(); }},
        {"BuildTaskProgressIcon",
         [](Engine::GameObject& root) -> TaskProgressIcon& {
             auto& build = root.AddComponent<BuildTaskProgressIcon>();
             build.buildValue = Part<Engine::Text>(root, "BuildValue");
             return build;
         }},
        {"DecrementWithTotalTaskProgressIcon",
         [](Engine::GameObject& root) -> TaskProgressIcon& {
             auto& score = root.AddComponent<DecrementWithTotalTaskProgressIcon>();
             score.totalValue = Part<Engine::Text>(root, "TotalValue");
             return score;
         }},
        {"GameTimer", AddTimer},
    };
    const auto found = classes.find(cls);
    // An unknown name gives null here, and ProgressIconTemplate turns that into an error that
    // names the file's class.
    return found == classes.end() ? nullptr : found->second;
}

// A missing key or a value that is not a list throws, while an empty list gives an empty table. A
// row's "template" is written without its ending: "Foo" loads "Foo.json". The "type" number is
// cast to the enum without a check against its values, so renumbering the enum changes what the
// authored rows mean.
template <typename Type>
std::vector<MissionProgressIconConcrete<Type>> IconTable(const Json& fields, const char* key) {
    std::vector<MissionProgressIconConcrete<Type>> table;
    const auto rows = fields.find(key);
    if (rows == fields.end() || !rows->is_array())
        throw std::runtime_error(std::string("The mission scene has no \"") + key + "\" list");
    for (const Json& row : *rows)
        table.push_back({MissionHud::ProgressIconTemplate(Engine::AuthoredJson::Text(row, "template", {}) + ".json"),
                         static_cast<Type>(Engine::AuthoredJson::RequiredWholeNumber(row, "type"))});
    return table;
}

// The icon and firework holders are looked up below the panel's own element, but the title is
// looked up from the layout's root because it lies beside the panel, under "TitleBack". Both icon
// tables are loaded here, so an error in any icon file stops the scene's build.
MissionPanelView& CreatePanel(Engine::GameObject& layout, const Json& fields) {
    Engine::GameObject& object = LayoutAsset::Element(layout, "MissionUpPanel/MissionPanel");
    auto& panel = object.AddComponent<MissionPanelView>();
    panel.SetEditorFields(WindowSystem::WindowType::MissionPanelView, false);
    panel.root = dynamic_cast<Engine::RectTransform*>(&LayoutAsset::Element(object, "Icons").transform());
    panel.fireWorksRoot = dynamic_cast<Engine::RectTransform*>(&LayoutAsset::Element(object, "FireWorks").transform());
    panel.numberMissionText = Part<Engine::Text>(layout, "MissionUpPanel/TitleBack/Title");
    panel.taskProgressIconTemplates = MissionHud::TaskIconTable(fields);
    panel.limitsProgressIconTemplates = MissionHud::LimitIconTable(fields);
    return panel;
}

// The block the board stands on, drawn under the ground tiles, and the two backgrounds that take its colours.
Engine::SpriteRenderer& CreateDecorations(Engine::Scene& scene, Engine::GameObject& layout) {
    Engine::GameObject& cube = scene.CreateObject("Cube");
    // This reference is returned after two more components are added to the same object, so it
    // relies on components staying in place in memory.
    auto& sprite = cube.AddComponent<Engine::SpriteRenderer>();
    sprite.sprite = Art::Load("sprites/tiles/Cube.png");
    sprite.sortingLayerName = Game::BoardTemplates::GroundLayer;
    // The block shares its layer with the ground tiles, so only the order separates them: anything
    // meant to lie on top of it needs an order above -100.
    sprite.sortingOrder = -100;
    cube.AddComponent<Game::UI::MissionCubeFitter>();
    auto& colours = cube.AddComponent<Game::UI::MissionColorSetter>();
    colours.cubeImage = &sprite;
    colours.upBackImage = Part<Engine::Image>(layout, "UpBack");
    colours.downBackImage = Part<Engine::Image>(layout, "DownBack");
    return sprite;
}

}  // namespace

std::shared_ptr<const Engine::Template> MissionHud::ProgressIconTemplate(const std::string& file) {
    const LayoutAsset asset(file, "progress icon");
    const auto json = asset.Read();
    auto element = std::make_shared<const LayoutElement>(asset.Describe(json));
    // The checks come before the lookups because indexing a const JSON object with an absent key
    // is undefined. An "icon" that is not an object also ends up here, since contains is false for
    // it.
    if (!json.contains("icon") || !json["icon"].contains("class")) asset.Fail("there is no \"icon\" with a \"class\"");
    const std::string cls = asset.Checked([&] { return Engine::AuthoredJson::Text(json["icon"], "class", {}); });
    const IconAdder addIcon = IconClass(cls);
    if (!addIcon) asset.Fail("\"icon\" names no icon class: " + cls);
    // Copied out first because the next statement moves the element into the lambda, and reading
    // the name in that same call could go through an emptied pointer.
    const std::string name = element->name;
    // The lambda keeps the parsed description alive, so each icon is made from it without reading
    // the file again.
    return std::make_shared<Engine::Template>(name, [element = std::move(element), addIcon](Engine::GameObject& root) {
        // The elements must exist before the icon class is added, since the adder and the two
        // lookups after it search for children by name.
        LayoutAsset::Make(*element, root);
        TaskProgressIcon& icon = addIcon(root);
        icon.icon = Part<Engine::Image>(root, "Icon");
        icon.currentValue = Part<Engine::Text>(root, "CurrentValue");
    });
}

std::vector<MissionProgressIconConcrete<Game::Mission::TaskType>> MissionHud::TaskIconTable(const Json& fields) {
    return IconTable<Game::Mission::TaskType>(fields, "taskProgressIconTemplates");
}

std::vector<MissionProgressIconConcrete<Game::Mission::LimitationType>> MissionHud::LimitIconTable(const Json& fields) {
    return IconTable<Game::Mission::LimitationType>(fields, "limitsProgressIconTemplates");
}

// The block becomes a scene object of its own, while the rest is attached to elements of the
// layout. The returned struct only points at these components and owns none of them.
MissionHud MissionHud::Create(Engine::Scene& scene, Engine::GameObject& layout, const Json& fields) {
    MissionHud hud;
    auto& upPanel = LayoutAsset::Element(layout, "MissionUpPanel").AddComponent<Game::UI::MissionUpPanel>();
    upPanel.settingButton = Part<Engine::Button>(layout, "MissionUpPanel/SettingButton");
    hud.missionUpPanel = &upPanel;
    hud.missionPanelView = &CreatePanel(layout, fields);
    hud.cube = &CreateDecorations(scene, layout);
    return hud;
}

}  // namespace Core
