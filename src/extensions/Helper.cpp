/*
 * Converts positions between world, screen and canvas space, searches an object hierarchy by name,
 * and turns the clock into a digit string. The conversions that need the main camera look it up on
 * each call and throw when there is none. A failed search throws as well, so its callers never
 * have to test for null.
 */
#include "src/extensions/Helper.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"

namespace Core::Common {

Engine::Vector3 Helper::worldToUISpace(const Engine::RectTransform& canvas, Engine::Vector3 worldPosition) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) throw std::logic_error("worldToUISpace needs a main camera");
    const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const Engine::Rect rect = canvas.rect();
    // Pixels are rescaled to canvas units, then the origin moves to the canvas centre. With a
    // camera 1920 pixels wide and a canvas 960 wide in both rect and sizeDelta, screen x 1440
    // gives 1440 * 0.5 - 480 = 240.
    const float x = screen.x * (rect.width / static_cast<float>(camera->pixelWidth())) - canvas.sizeDelta.x * 0.5f;
    const float y = screen.y * (rect.height / static_cast<float>(camera->pixelHeight())) - canvas.sizeDelta.y * 0.5f;
    return {x, y, 0.0f};
}

Engine::Vector2 Helper::WorldMousePosition() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) throw std::logic_error("WorldMousePosition needs a main camera");
    return camera->ScreenToWorldPoint(Engine::Vector3(Engine::Input::mousePosition())).xy();
}

namespace {

Engine::GameObject* FindNamed(Engine::GameObject& object, const std::string& name, bool includeInactive) {
    // An inactive object cuts off its whole branch: its children are not visited either.
    if (!includeInactive && !object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    const Engine::Transform& transform = object.transform();
    // Depth first, so a match deep under the first child wins over a direct second child.
    for (int i = 0; i < transform.childCount(); ++i)
        if (auto* found = FindNamed(transform.GetChild(i).gameObject(), name, includeInactive)) return found;
    return nullptr;
}

}  // namespace

Engine::GameObject& Helper::FindInChildren(Engine::GameObject& object, const std::string& name, bool includeInactive) {
    if (auto* found = FindNamed(object, name, includeInactive)) return *found;
    throw std::runtime_error("No object named \"" + name + "\" under " + object.name());
}

Engine::Rect Helper::RectTransformToScreenSpace(const Engine::RectTransform& transform) {
    const Engine::Vector3 scale = transform.lossyScale();
    const Engine::Vector2 size{transform.rect().width * scale.x, transform.rect().height * scale.y};
    const Engine::Vector3 centre = transform.position();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

std::string Helper::GetUniqueID() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of the current second in units of 100 ns, padded to seven digits below:
    // 14:05:09.0001234 becomes 1405090001234.
    const auto ticks = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000 / 100;
    char digits[32];
    // A time of day with no fraction is written without one, as its text form would be.
    if (ticks == 0)
        std::snprintf(digits, sizeof(digits), "%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec);
    else
        std::snprintf(digits, sizeof(digits), "%02d%02d%02d%07lld", local.tm_hour, local.tm_min, local.tm_sec,
                      static_cast<long long>(ticks));
    return digits;
}

}  // namespace Core::Common
