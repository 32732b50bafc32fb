#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Texture;
}  // namespace Engine

namespace Core {

// The developer's camera screenshot: renders the frame at a chosen size and writes it as a PNG into the persistent
// data folder. Works the same headless, where nothing is shown.
class ScreenshotHandler final : public Engine::Component {
public:
    static constexpr int WIDTH_SCREENSHOT = 670;
    static constexpr int HEIGHT_SCREENSHOT = 500;

    // Raised with the captured picture before it is written.
    Engine::Event<const Engine::Texture&> OnScreenshot;

    // The orientation manager's change event.
    void Constructor(Engine::Event<>& orientationChange);

    void TakeScreenShot(float width, float height, std::string name);
    void TakeScreenshot(int width, int height);
    // Our cameras always fill the whole screen, in both orientations: there is no viewport to reset.
    void OrientationChange() {}

    const std::string& NameScreenshot() const { return _nameScreenshot; }
    // Where the last capture went; none when it could not be written.
    const std::optional<std::filesystem::path>& LastFile() const { return _lastFile; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After the frame's scene has settled: the capture of a requested screenshot.
    void LateUpdate() override;

private:
    void Capture();

    Engine::WeakRef<Engine::Camera> _camera;
    Engine::Event<>* _orientationChange = nullptr;  // a service of the scene, which outlives its objects
    Engine::ScopedSubscription _orientationSubscription;
    bool _takeScreenshotOnNextFrame = false;
    int _width = 0;
    int _height = 0;
    std::string _nameScreenshot = "Screenshot";
    std::optional<std::filesystem::path> _lastFile;
};

}  // namespace Core
