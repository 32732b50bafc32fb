/*
 * Takes a screenshot in two steps: a request stores the size, perhaps a name, and a flag, and the
 * next LateUpdate renders the picture, raises OnScreenshot and writes the PNG. Requests made
 * before that LateUpdate overwrite each other, so they yield one picture.
 */
#include "src/frame/ScreenshotHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace Core {
namespace {

// Only a plain file name is taken: a name with folders in it must not write outside the data folder.
std::optional<std::filesystem::path> SafeFileName(const std::string& name) {
    const std::filesystem::path path(name);
    // "shots/a" has the parent path "shots" and is refused, while "a" passes; "." and ".." have no
    // parent path, so they are compared by name.
    if (name.empty() || path.has_parent_path() || path.is_absolute() || name == "." || name == "..")
        return std::nullopt;
    return path;
}

}  // namespace

void ScreenshotHandler::Constructor(Engine::Event<>& orientationChange) {
    _orientationChange = &orientationChange;
    // When the component was enabled before this call, OnEnable found no event to subscribe to, so
    // it is run again now.
    if (isActiveAndEnabled()) OnEnable();
}

void ScreenshotHandler::Awake() {
    _camera = GetComponent<Engine::Camera>();
}

void ScreenshotHandler::OnEnable() {
    if (_orientationChange) _orientationSubscription = _orientationChange->Subscribe([this] { OrientationChange(); });
}

void ScreenshotHandler::OnDisable() {
    _orientationSubscription.Reset();
}

void ScreenshotHandler::TakeScreenShot(float width, float height, std::string name) {
    _nameScreenshot = std::move(name);
    // The casts drop the fraction: 670.9 becomes 670.
    TakeScreenshot(static_cast<int>(width), static_cast<int>(height));
}

void ScreenshotHandler::TakeScreenshot(int width, int height) {
    _width = width;
    _height = height;
    _takeScreenshotOnNextFrame = true;
}

void ScreenshotHandler::LateUpdate() {
    if (!_takeScreenshotOnNextFrame) return;
    // Cleared before the capture, so a refused one is not tried again every frame.
    _takeScreenshotOnNextFrame = false;
    Capture();
}

void ScreenshotHandler::Capture() {
    _lastFile.reset();
    if (_width <= 0 || _height <= 0) {
        Engine::Log::Error("A screenshot needs a positive size, not " + std::to_string(_width) + "x" +
                           std::to_string(_height));
        return;
    }
    // The temporary picture goes with this call: nothing keeps a render target between captures.
    const std::unique_ptr<Engine::Texture> picture = Engine::Graphics::CaptureFrame({_width, _height});
    if (!picture) return;
    OnScreenshot.Raise(*picture);
    // Checked after the event, so listeners get the picture even when the name is refused.
    const auto name = SafeFileName(_nameScreenshot);
    if (!name) {
        Engine::Log::Error("The screenshot name \"" + _nameScreenshot +
                           "\" is not a plain file name; nothing was written");
        return;
    }
    auto file = Engine::Application::persistentDataPath() / *name;
    // Appended and not set as the extension, so a name with a dot stays whole: "shot.v2" gives
    // "shot.v2.png".
    file += ".png";
    if (Engine::Graphics::SavePng(*picture, file.string())) _lastFile = file;
}

}  // namespace Core
