#pragma once

namespace Core::Achievements::Handlers {

// A check of one kind of achievement condition. Nothing implements it yet.
class IAchievementHandler {
public:
    virtual ~IAchievementHandler() = default;
    virtual void Handle() = 0;
};

}  // namespace Core::Achievements::Handlers
