/*
 * Drives pointer input through a real scene and checks which object receives it: a canvas button,
 * a world object with a collider, or a scrolling list. The fixture builds a camera and a canvas,
 * the helpers add targets, and the injector queues presses and releases that take effect when a
 * frame runs. Positions are screen pixels with y upwards, while sizes on the canvas are in canvas
 * units at half scale, so 200 units cover 100 pixels.
 */
#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/ScrollList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TouchInjector.h"
#include "support/TouchScene.h"

using namespace Engine;

namespace {

// Counts what reaches a world object.
class ClickCounter final : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& camera = scene.Create("Camera");
        camera.AddComponent<Camera>().orthographicSize = 5.0f;  // 96 pixels per unit on 960 pixels
        GameObject& canvasObject = scene.Create("Canvas");
        canvasObject.ReplaceTransform<RectTransform>();
        canvas = &canvasObject.AddComponent<Canvas>();
    }

    // The Image is what the pointer hits and what carries the pressed tint, so the button gets one
    // of its own.
    Button& AddButton(GameObject& parent, Vector2 anchoredPosition, Vector2 size) {
        GameObject& object = parent.CreateChild("Button");
        auto& rt = object.ReplaceTransform<RectTransform>();
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(anchoredPosition);
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }

    // The collider keeps its default size, 96 pixels square on this screen. Where units overlap,
    // the sorting order decides which one is on top.
    ClickCounter& AddUnit(Vector3 position, int order) {
        GameObject& unit = scene.Create("Unit");
        unit.transform().SetPosition(position);
        unit.AddComponent<BoxCollider2D>();
        auto& sr = unit.AddComponent<SpriteRenderer>();
        sr.sortingOrder = order;
        return unit.AddComponent<ClickCounter>();
    }

    // Scene and injector are given the same screen size, so a pixel position means the same to
    // both.
    TestSupport::TouchScene scene{{540, 960}};
    TestSupport::TouchInjector finger{{540, 960}};
    // Set in SetUp and owned by the scene; tests use it as the parent for their UI.
    Canvas* canvas = nullptr;
};

TEST_F(EventSystemTest, ClickOnButtonRaisesItsClickWithPressedLookBetween) {
    Button& button = AddButton(canvas->gameObject(), {0, 400}, {300, 120});
    int clicks = 0;
    // The callback writes to clicks by reference, so the counter is declared before the
    // subscription and outlives it.
    const auto onClick = button.onClick.Subscribe([&] { ++clicks; });
    const Vector2 centre = TestSupport::TouchInjector::ScreenPointOf(button.gameObject());
    EXPECT_EQ(centre, (Vector2{270, 480 + 200}));  // 400 canvas units at half scale

    // Press and release go into separate frames so that the pressed look can be observed before
    // the click is raised.
    finger.Down(centre);
    finger.Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.GetComponent<Image>()->stateTint, button.pressedColor);
    EXPECT_EQ(clicks, 0);
    finger.Up(centre);
    finger.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetComponent<Image>()->stateTint, button.normalColor);
}

TEST_F(EventSystemTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
    Button& button = AddButton(canvas->gameObject(), {0, 0}, {200, 200});
    int clicks = 0;
    const auto onClick = button.onClick.Subscribe([&] { ++clicks; });
    // The button covers x 220 to 320 and y 430 to 530 in pixels, so the press is inside it and the
    // release at (20, 20) is not.
    finger.Down({270, 480});
    finger.Frame();
    finger.Up({20, 20});
    finger.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());

    button.SetInteractable(false);
    finger.Click(button.gameObject());
    EXPECT_EQ(clicks, 0);
    // The same click counts once the button is interactable again, which shows that the flag alone
    // held it back.
    button.SetInteractable(true);
    finger.Click(button.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickOverWorldColliderReachesTheTopmostOne) {
    // In pixels the lower box spans x 222 to 318 and the upper one, 24 further right, 246 to 342.
    // The lower centre at 270 is inside both; 230 is inside the lower one alone.
    ClickCounter& lower = AddUnit({0, 0, 0}, 1);
    ClickCounter& upper = AddUnit({0.25f, 0, 0}, 2);
    finger.Click(TestSupport::TouchInjector::ScreenPointOf(lower.gameObject()));  // inside both boxes
    EXPECT_EQ(upper.clicks, 1);
    EXPECT_EQ(lower.clicks, 0);
    finger.Click({270 - 40, 480});  // only the lower one
    EXPECT_EQ(lower.clicks, 1);
    finger.Click({20, 20});  // nothing there
    EXPECT_EQ(lower.clicks + upper.clicks, 2);
}

// Both targets lie at the screen centre. Even a sorting order of 100 does not lift a world object
// above the canvas.
TEST_F(EventSystemTest, UiAboveTheWorldTakesTheClick) {
    ClickCounter& unit = AddUnit({0, 0, 0}, 100);
    Button& button = AddButton(canvas->gameObject(), {0, 0}, {100, 100});
    int clicks = 0;
    const auto onClick = button.onClick.Subscribe([&] { ++clicks; });
    finger.Click({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(unit.clicks, 0);
    // An image that does not catch the pointer lets it through.
    button.GetComponent<Image>()->raycastTarget = false;
    finger.Click({270, 480});
    EXPECT_EQ(unit.clicks, 1);
}

TEST_F(EventSystemTest, DraggingAListScrollsItAndCancelsTheButtonClick) {
    GameObject& viewport = canvas->gameObject().CreateChild("List");
    viewport.ReplaceTransform<RectTransform>().sizeDelta = {600, 600};
    viewport.AddComponent<Image>();
    auto& list = viewport.AddComponent<ScrollList>();
    GameObject& content = viewport.CreateChild("Content");
    list.content = &content.ReplaceTransform<RectTransform>();
    int clicks = 0;
    std::vector<Engine::ScopedSubscription> counting;
    counting.reserve(6);
    for (int i = 0; i < 6; ++i)
        counting.push_back(AddButton(content, {0, 0}, {500, 200}).onClick.Subscribe([&] { ++clicks; }));

    // A plain click on a row still works inside the list; only movement turns a press into a
    // scroll.
    finger.Click(content.transform().GetChild(0).gameObject());
    EXPECT_EQ(clicks, 1);
    finger.Drag({270, 480}, {270, 580}, 4);  // 100 pixels up is 200 canvas units
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 200.0f);
    // 280 pixels ask for 560 more units, 760 in all, so the position is held at the content height
    // less the 600 of the viewport. The viewport spans y 330 to 630, which keeps the whole drag
    // inside it.
    finger.Drag({270, 340}, {270, 620}, 4);  // past the end stops at the end
    EXPECT_FLOAT_EQ(list.scrollPosition(), list.ContentHeight() - 600.0f);
}

}  // namespace
