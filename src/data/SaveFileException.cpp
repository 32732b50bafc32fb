/*
 * Keeps one message twice: escaped in the base class, raw in _message.
 */
#include "src/data/SaveFileException.h"

namespace Core::Data {
namespace {
std::string Printable(const std::string& message) {
    std::string text;
    for (const char c : message) {
        if (c == '\0') {
            text += "\\0";
        } else {
            text += c;
        }
    }
    return text;
}
}  // namespace

// The base is built before _message, so Printable reads the text before the move.
SaveFileException::SaveFileException(std::string message)
    : std::runtime_error(Printable(message)), _message(std::move(message)) {}

}  // namespace Core::Data
