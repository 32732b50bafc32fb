#pragma once

#include "engine/tasks/TaskFixture.h"
#include "engine/tween/Tweens.h"

// The task fixture, whose engine services hold the tweens too; a frame runs tasks then tweens, as the frame loop
// does.
class TweenFixture : public TaskFixture {
protected:
    static void Frame(float seconds = 0.25f) {
        TaskFixture::Frame(seconds);
        Engine::TweenManager::Instance().Update();
    }

    static Engine::TweenManager& Tweens() { return Engine::TweenManager::Instance(); }
};
