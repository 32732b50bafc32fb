/*
 * Lets callers request a vibration by type without knowing how it is played.
 */
#pragma once

#include "src/frame/VibrationType.h"

namespace Core::Vibration {

class IVibrationSystem {
public:
    virtual ~IVibrationSystem() = default;
    virtual void Vibrate(VibrationType type) = 0;
};

}  // namespace Core::Vibration
