#pragma once

#include <string>

#include "engine/core/Vector.h"

namespace Engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Core::AdsSystem {

// What the ad network draws over the game lives on screen canvases of its own, above every canvas of the scenes. Their
// units are a phone's density-independent pixels: the screen's short side is 360 of them, whichever way it is turned.
class AdOverlayCanvas {
public:
    static constexpr float ShortSide = 360.0f;

    // The height of the game scenes' banner: the layout keeps this band at the bottom free of buttons.
    static constexpr int GameBannerHeight = 50;

    static constexpr int BannerOrder = 31000;
    static constexpr int FullScreenOrder = 31500;

    // A child of `parent` holding a screen canvas at `order`.
    static Engine::Canvas& Create(Engine::GameObject& parent, const std::string& name, int order);
    // Keeps the canvas's units to the short side after a turn of the screen.
    static void FollowOrientation(Engine::Canvas& canvas);
    // Screen pixels per overlay unit on a screen of this size.
    static float ScreenPixelsPerUnit(Engine::Vector2Int screen);
    // A child UI element anchored at `anchor` of its parent (0..1 each way) with its pivot there too.
    static Engine::RectTransform& Element(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                          Engine::Vector2 size);
};

}  // namespace Core::AdsSystem
