#pragma once

namespace Core::Common {

// A plain cancel flag. Each loop or countdown gets its own, so cancelling one never touches a later one.
class MyCancellation {
public:
    bool IsCancel() const { return _isCancel; }
    void Cancel() { _isCancel = true; }

private:
    bool _isCancel = false;
};

}  // namespace Core::Common
