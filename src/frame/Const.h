/*
 * Compile-time constants without state. Each name is a C string whose text equals its identifier,
 * except UiLayer, which reads "UI".
 */
#pragma once

#include <array>

namespace Core {

// The literals several parts of the game share: scene names, preference keys, pooled-view names.
struct Const {
    static constexpr const char* MenuScene = "MenuScene";
    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* MissionScene = "MissionScene";
    static constexpr const char* UiLayer = "UI";

    // Preference keys: a value already stored under one of these texts is no longer found once the
    // text changes.
    static constexpr const char* MusicEnableSaveKey = "MusicEnableSaveKey";
    static constexpr const char* SoundEnableSaveKey = "SoundEnableSaveKey";
    static constexpr const char* VibrationEnableSaveKey = "VibrationEnableSaveKey";
    static constexpr const char* ShowNumberEnableSaveKey = "ShowNumberEnableSaveKey";
    static constexpr const char* AmountLaunchApp = "AmountLaunchApp";

    static constexpr const char* NumericHintView = "NumericHintView";
    static constexpr const char* ComboTextView = "ComboTextView";
    static constexpr const char* CleanableTile = "CleanableTile";
    static constexpr const char* CleanTileParticles = "CleanTileParticles";
    static constexpr const char* MissionTutorialView = "MissionTutorialView";
    static constexpr const char* MissionTutorialArrowView1 = "MissionTutorialArrowView1";

    static constexpr const char* Transform = "Transform";
    static constexpr const char* SpriteRenderer = "SpriteRenderer";
    static constexpr const char* Camera = "Camera";
    static constexpr const char* Canvas = "Canvas";
    static constexpr const char* Animator = "Animator";
    static constexpr const char* AudioSource = "AudioSource";

    // Doubling values in rising order: index i holds 2 to the power i + 1, so index 0 is 2 and
    // index 11 is 4096. The size is part of the type; listing fewer than 12 values would leave
    // zeros at the end.
    static constexpr std::array<int, 12> ValueCards = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};
};

}  // namespace Core
