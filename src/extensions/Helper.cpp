#include "src/extensions/Helper.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"

namespace Core::Common {

Engine::Vector3 Helper::worldToUISpace(const Engine::RectTransform& canvas, Engine::Vector3 worldPosition) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) throw std::logic_error("worldToUISpace needs a main camera");
    const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const Engine::Rect rect = canvas.rect();
    const float x = screen.x * (rect.width / static_cast<float>(camera->pixelWidth())) - canvas.sizeDelta.x * 0.5f;
    const float y = screen.y * (rect.height / static_cast<float>(camera->pixelHeight())) - canvas.sizeDelta.y * 0.5f;
    return {x, y, 0.0f};
}

}  // namespace Core::Common
