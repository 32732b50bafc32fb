#include "src/board/BaseCamera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/board/DeviceOrientationManager.h"
#include "src/board/GameSettingHolder.h"
#include "src/board/SpriteOutline.h"

namespace Core::Game {

namespace {

// A building's picture reaches this far above its cell; the tiles half a unit below the front cell.
constexpr float TileHalfHeight = 0.5f;
constexpr float TileHalfWidth = 1.0f;

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

// An element of a screen canvas and everything drawn inside it, in screen pixels.
std::optional<Engine::Rect> ScreenBox(const Engine::RectTransform& element) {
    if (!element.gameObject().activeInHierarchy()) return std::nullopt;
    const auto boxOf = [](const Engine::RectTransform& rect) {
        const Engine::Rect r = rect.rect();
        const Engine::Vector3 low = rect.TransformPoint({r.x, r.y, 0.0f});
        const Engine::Vector3 high = rect.TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
        return Engine::Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                            std::abs(high.y - low.y)};
    };
    Engine::Rect box = boxOf(element);
    for (const Engine::RectTransform* part : element.gameObject().GetComponentsInChildren<Engine::RectTransform>())
        if (part->gameObject().GetComponent<Engine::Graphic>()) box = Union(box, boxOf(*part));
    return box;
}

}  // namespace

Engine::Rect BaseCamera::BoardBounds(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1) - 1), h = static_cast<float>(std::max(height, 1) - 1);
    // Cell (X, Y) stands at (X - Y, (X + Y) / 2): the left corner is the last cell of the Y axis, the top the far one.
    const float left = -h - TileHalfWidth, right = w + TileHalfWidth;
    const float bottom = -TileHalfHeight, top = (w + h) * 0.5f + TileHalfHeight;
    return {left, bottom, right - left, top - bottom};
}

BaseCamera::Placement BaseCamera::Fit(const Engine::Rect& content, const Engine::Rect& space,
                                      Engine::Vector2Int screen) {
    const float marginX = space.width * Margin, marginY = space.height * Margin;
    const float roomX = std::max(space.width - 2.0f * marginX, 1.0f),
                roomY = std::max(space.height - 2.0f * marginY, 1.0f);
    const float pixelsPerUnit =
        std::min(roomX / std::max(content.width, 0.01f), roomY / std::max(content.height, 0.01f));
    const Engine::Vector2 centre = content.center(), target = space.center();
    const float screenX = static_cast<float>(screen.x), screenY = static_cast<float>(screen.y);
    return {centre.x - (target.x - screenX * 0.5f) / pixelsPerUnit,
            centre.y - (target.y - screenY * 0.5f) / pixelsPerUnit, screenY * 0.5f / pixelsPerUnit};
}

void BaseCamera::Inject(Engine::DiContainer& container) {
    Construct(container.Resolve<DeviceOrientationManager>(), container.Resolve<GameSettingHolder>());
}

void BaseCamera::Construct(std::shared_ptr<DeviceOrientationManager> deviceOrientationManager,
                           std::shared_ptr<GameSettingHolder> gameSettingHolder) {
    // Checked before either member is assigned, so a failed call leaves the earlier services in
    // place.
    if (!deviceOrientationManager || !gameSettingHolder)
        throw std::invalid_argument("BaseCamera needs the orientation manager and the board setting");
    _deviceOrientationManager = std::move(deviceOrientationManager);
    _gameSettingHolder = std::move(gameSettingHolder);
}

void BaseCamera::SetEditorFields(Engine::WeakRef<Engine::RectTransform> upBar,
                                 Engine::WeakRef<Engine::RectTransform> downBar) {
    _upBar = std::move(upBar);
    _downBar = std::move(downBar);
}

void BaseCamera::AddFramed(Engine::WeakRef<Engine::SpriteRenderer> renderer) {
    _framed.push_back({std::move(renderer), nullptr, std::nullopt});
}

void BaseCamera::Awake() {
    _camera = GetComponent<Engine::Camera>();
    if (!_camera) throw std::logic_error("BaseCamera needs a camera on '" + gameObject().name() + "'");
    // Injection must come before Awake, since the subscriptions below go through the manager.
    if (!_deviceOrientationManager) throw std::logic_error("BaseCamera woke without its services");
    _orientationSubscription = _deviceOrientationManager->OnOrientationChange.Subscribe([this] { SetCamSetting(); });
    _resolutionSubscription = _deviceOrientationManager->OnResolutionChange.Subscribe([this] { SetCamSetting(); });
}

void BaseCamera::Start() {
    // The events only report changes, so the opening framing has to be set by hand.
    SetCamSetting();
}

// The bars settle into their places for a new screen over the next frames, and the block takes its size when it
// starts: the camera looks again for a few frames after the scene starts or the screen changes, then rests.
void BaseCamera::LateUpdate() {
    if (Engine::Screen::size() != _framedScreen) _settleFrames = SettleFrames;
    if (_settleFrames <= 0) return;
    --_settleFrames;
    SetCamSetting();
}

void BaseCamera::OnDestroy() {
    // The handlers capture this, so they are dropped before the component goes.
    _orientationSubscription.Reset();
    _resolutionSubscription.Reset();
}

Engine::Rect BaseCamera::Content() {
    const GameConfig& config = _gameSettingHolder->Config();
    Engine::Rect content = BoardBounds(config.Width, config.Height);
    for (Framed& framed : _framed) {
        const Engine::SpriteRenderer* renderer = framed.renderer.Get();
        if (!renderer || !renderer->sprite || !renderer->gameObject().activeInHierarchy()) continue;
        if (framed.outlined != renderer->sprite.get()) {
            framed.outlined = renderer->sprite.get();
            framed.outline = SpriteOutline::OpaqueBounds(*renderer->sprite);
        }
        if (!framed.outline) continue;
        const Engine::Vector3 at = renderer->transform().position();
        const Engine::Vector3 scale = renderer->transform().lossyScale();
        const Engine::Rect& o = *framed.outline;
        const float x0 = at.x + o.x * scale.x, x1 = at.x + (o.x + o.width) * scale.x;
        const float y0 = at.y + o.y * scale.y, y1 = at.y + (o.y + o.height) * scale.y;
        content = Union(content, {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)});
    }
    return content;
}

Engine::Rect BaseCamera::FreeSpace(Engine::Vector2Int screen) const {
    float bottom = 0.0f, top = static_cast<float>(screen.y);
    if (const Engine::RectTransform* bar = _downBar.Get())
        if (const auto box = ScreenBox(*bar)) bottom = std::max(bottom, box->y + box->height);
    if (const Engine::RectTransform* bar = _upBar.Get())
        if (const auto box = ScreenBox(*bar)) top = std::min(top, box->y);
    // Bars that leave no room (a window squeezed flat) give the board the whole screen rather than nothing.
    if (top - bottom < static_cast<float>(screen.y) * 0.2f)
        return {0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    return {0.0f, bottom, static_cast<float>(screen.x), top - bottom};
}

void BaseCamera::SetCamSetting() {
    if (!_camera || !_gameSettingHolder || !_gameSettingHolder->Setting()) return;
    const Engine::Vector2Int screen = Engine::Screen::size();
    if (screen.x <= 0 || screen.y <= 0) return;
    if (screen != _framedScreen) _settleFrames = SettleFrames;
    _framedScreen = screen;
    // The bars are read where they stand this frame, not where the last drawn frame had them.
    Engine::Canvas::ForceUpdateCanvases();
    // The ground and its block are centred; the buildings of the far row need room above it, and the same room
    // below keeps the ground in the middle.
    const Engine::Rect ground = Content();
    const Engine::Rect content{ground.x, ground.y - BuildingRise, ground.width, ground.height + 2.0f * BuildingRise};
    const Placement placement = Fit(content, FreeSpace(screen), screen);
    Engine::Transform& place = transform();
    const Engine::Vector3 position = place.position();
    if (position.x != placement.x || position.y != placement.y)
        place.SetPosition({placement.x, placement.y, position.z});
    if (_camera->orthographicSize != placement.size) _camera->orthographicSize = placement.size;
}

}  // namespace Core::Game
