/*
 * Messages of every level end in Write, which hands them to the installed sink or, without one,
 * prints those that reach the console level to standard error. Sink and level are function-local
 * statics, built on first use, so other static initializers can already log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& ConsoleLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

void Log::Exception(const std::exception_ptr& exception) {
    try {
        // Rethrowing is the only way to read the exception behind the pointer; a null pointer logs
        // nothing.
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Exception(e);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetConsoleLevel(LogLevel level) {
    ConsoleLevel() = level;
}

// The save writer's thread logs too: one line at a time.
void Log::Write(LogLevel level, std::string_view message) {
    // Recursive, so a sink that itself logs does not deadlock on its own thread.
    static std::recursive_mutex lines;
    const std::lock_guard lock(lines);
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // Relies on the enumerators' ascending order: at Warning, Info is dropped and Exception still
    // prints.
    if (level < ConsoleLevel()) return;
    // A string_view need not end in a null character, so the precision bounds the read.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace Engine
