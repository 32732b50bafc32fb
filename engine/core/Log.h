#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The engine's log: one line per message. Lines go to standard error unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& exception);
    static void Exception(const std::exception_ptr& exception);

    // Replaces the sink; returns the previous one so a scope can restore it. An empty sink restores standard error.
    static Sink SetSink(Sink sink);
    // Below this level nothing is written to standard error (a sink always receives everything).
    static void SetConsoleLevel(LogLevel level);

    static const char* LevelName(LogLevel level);

private:
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace Engine
