/*
 * Checks that a ToggleButton swaps its picture and raises its event when its state really changes,
 * whether by a click or by code.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "src/frame/ToggleButton.h"

namespace Core {
namespace {

TEST(ToggleButton, TellsOnlyRealChangesAndShowsTheirPicture) {
    Engine::GameObject object{"Toggle"};
    auto& image = object.AddComponent<Engine::Image>();
    auto& toggle = object.AddComponent<ToggleButton>();
    // The sprites need no texture because they are compared by pointer.
    auto on = std::make_shared<Engine::Sprite>(nullptr, Engine::RectInt{}, Engine::Vector2{}, 100.0f, "on");
    auto off = std::make_shared<Engine::Sprite>(nullptr, Engine::RectInt{}, Engine::Vector2{}, 100.0f, "off");
    toggle.SetEditorFields(&image, on, off, true);
    // Shows the picture for the starting state, which is on, before anyone listens.
    toggle.Init();
    EXPECT_EQ(image.sprite, on);

    std::vector<bool> told;
    const auto onClickEvent = toggle.ClickEvent.Subscribe([&told](bool active) { told.push_back(active); });
    // Already on, so nothing is told; the click afterwards turns it off and gives the first entry.
    toggle.SetActive(true);
    EXPECT_TRUE(told.empty());
    toggle.OnPointerClick({});
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(image.sprite, off);
    toggle.SetActive(true);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(image.sprite, on);
}

}  // namespace
}  // namespace Core
