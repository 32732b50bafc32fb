/*
 * Awaits the request and treats a caught exception like a false result, so both reach the single
 * call at the end; an empty callback is skipped.
 */
#include "src/modes/RewardedRequest.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Core::Game::Mission {

Engine::Task<> WhenUnanswered(Engine::Task<bool> request, std::function<void()> unanswered) {
    bool reached = false;
    try {
        reached = co_await request;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("A rewarded request ended on an error: ") + error.what());
    }
    if (!reached && unanswered) unanswered();
}

}  // namespace Core::Game::Mission
