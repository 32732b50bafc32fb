#pragma once

#include <stdexcept>
#include <string>

namespace Core::Data {

// A save file that is not in the save format. The message may hold NUL characters (the bytes that were missing);
// Message() has them as they are, what() shows each as "\0" so a log line is not cut short.
class SaveFileException : public std::runtime_error {
public:
    explicit SaveFileException(std::string message);
    const std::string& Message() const { return _message; }

private:
    std::string _message;
};

}  // namespace Core::Data
