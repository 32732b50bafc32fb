/*
 * Swaps the log sink for one that appends each line to a list, and searches that list by level or
 * substring.
 */
#include "LogCapture.h"

#include <algorithm>

namespace Engine::Testing {

// The sink can run as soon as it is set, so `_lines` is declared before `_previous` and already
// exists by then.
LogCapture::LogCapture()
    : _previous(Log::SetSink([this](LogLevel level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, as each puts back the sink it found.
    Log::SetSink(std::move(_previous));
}

std::vector<std::string> LogCapture::LinesAt(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : _lines)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

}  // namespace Engine::Testing
