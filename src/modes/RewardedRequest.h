#pragma once

#include <functional>

#include "engine/tasks/Task.h"

namespace Core::Game::Mission {

// Follows a rewarded request to its end and runs `unanswered` when it ended without reaching the ad network (offline,
// or an error on its way), so the offer that made it can be taken up again instead of waiting for an answer that
// never comes.
Engine::Task<> WhenUnanswered(Engine::Task<bool> request, std::function<void()> unanswered);

}  // namespace Core::Game::Mission
