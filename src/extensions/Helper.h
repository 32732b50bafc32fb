#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Vector.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace Core::Common {

// Small placement and colour helpers of the game.
class Helper {
public:
    Helper() = delete;

    // A world point as a position in a screen canvas, measured from the canvas's centre (what an element anchored at
    // the centre takes as its anchored position), through the main camera; z is 0.
    static Engine::Vector3 worldToUISpace(const Engine::RectTransform& canvas, Engine::Vector3 worldPosition);

    // The same red, green and blue with the alpha replaced.
    static Engine::Color GetColorWithAlpha(Engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    // The pointer's screen position as a world point of the main camera.
    static Engine::Vector2 WorldMousePosition();

    // The first object named `name` in the object's hierarchy, itself first, then its descendants in hierarchy
    // order; objects inactive in the hierarchy only when asked. Throws when there is none.
    static Engine::GameObject& FindInChildren(Engine::GameObject& object, const std::string& name,
                                              bool includeInactive);

    // A record's bytes (its JSON text) and back. Only records that declare their fields can be written, and bytes are
    // only ever read back as the record type asked for, so a file can never choose what gets made. None for none.
    template <Engine::JsonRecord T>
    static std::optional<std::vector<std::uint8_t>> SerializeToByteArray(const T* object) {
        if (!object) return std::nullopt;
        const std::string text = Engine::JsonUtility::ToJson(*object);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    template <Engine::JsonRecord T>
    static std::optional<T> Deserialize(const std::vector<std::uint8_t>* bytes) {
        if (!bytes) return std::nullopt;
        return Engine::JsonUtility::FromJson<T>(std::string(bytes->begin(), bytes->end()));
    }

    static float toNewRange(float value, float in_min, float in_max, float out_min, float out_max) {
        return (value - in_min) * (out_max - out_min) / (in_max - in_min) + out_min;
    }

    // How often the value can be halved while it is above 2: 2 gives 0, 3 and 4 give 1, 8 gives 2.
    static int CountShift(int value) {
        int count = 0;
        while (value > 2) {
            value >>= 1;
            ++count;
        }
        return count;
    }

    // The element's rect scaled by its world scale and centred on its world position.
    static Engine::Rect RectTransformToScreenSpace(const Engine::RectTransform& transform);

    // The local time of day with its digits run together (hours, minutes, seconds and the ten-millionths).
    static std::string GetUniqueID();

    template <typename T>
    static bool HasComponent(const Engine::GameObject& object) {
        return object.GetComponent<T>() != nullptr;
    }
};

}  // namespace Core::Common
