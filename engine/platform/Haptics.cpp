/*
 * Turns a haptic request into one log line that carries the name of its kind.
 */
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {

const char* Haptics::Name(HapticKind kind) {
    switch (kind) {
        case HapticKind::MediumImpact:
            return "MediumImpact";
        case HapticKind::SoftImpact:
            return "SoftImpact";
        case HapticKind::Success:
            return "Success";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

void Haptics::Play(HapticKind kind) {
    Log::Info(std::string("Haptic feedback: ") + Name(kind));
}

}  // namespace Engine
