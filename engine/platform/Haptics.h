#pragma once

namespace Engine {

enum class HapticKind { MediumImpact, SoftImpact, Success };

// The phone's haptic feedback. There is no haptic device on the desktop, so a request is written to the log with its
// kind; nothing falls back to another kind of vibration.
class Haptics {
public:
    static void Play(HapticKind kind);
    static const char* Name(HapticKind kind);
};

}  // namespace Engine
