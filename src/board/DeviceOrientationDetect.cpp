/*
 * Finds screen changes by polling: Initialize stores a first reading, and each Tick compares a new
 * one with it, stores what differs and raises the matching event. Size and orientation are handled
 * separately, so one tick can report both, size first.
 */
#include "src/board/DeviceOrientationDetect.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace Core::Game {

namespace {

std::string ToText(Engine::Vector2 size) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(size.x), static_cast<double>(size.y));
    return text;
}

bool IsFlatOrUnknown(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::Unknown || orientation == Engine::DeviceOrientation::FaceUp ||
           orientation == Engine::DeviceOrientation::FaceDown;
}

}  // namespace

Engine::Vector2 DeviceOrientationDetect::ScreenResolution() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

void DeviceOrientationDetect::Initialize() {
    _resolution = ScreenResolution();
    // Stored even when flat or unknown, so a device that starts lying down reports its first
    // upright or sideways reading as a change.
    _orientation = Engine::Input::deviceOrientation();
}

void DeviceOrientationDetect::Tick() {
    const Engine::Vector2 resolution = ScreenResolution();
    if (resolution.x != _resolution.x || resolution.y != _resolution.y) {
        // Stored before the event goes out, so the next tick already compares with the new size.
        _resolution = resolution;
        Engine::Log::Warning("DeviceOrientationDetect: CHANGE RESOLUTION: " + ToText(resolution));
        OnResolutionChange.Raise(resolution);
    }

    const Engine::DeviceOrientation orientation = Engine::Input::deviceOrientation();
    // A flat reading leaves the stored value alone: Portrait, FaceUp, Portrait reports nothing,
    // while Portrait, FaceUp, LandscapeLeft reports one turn.
    if (IsFlatOrUnknown(orientation) || orientation == _orientation) return;
    _orientation = orientation;
    Engine::Log::Warning(std::string("DeviceOrientationDetect: CHANGE ORIENTATION: ") +
                         Engine::DeviceOrientationName(orientation));
    OnOrientationChange.Raise(orientation);
}

}  // namespace Core::Game
