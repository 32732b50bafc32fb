#pragma once

namespace Core::Data {

// Told the record after each save of the holder it is attached to.
template <typename T>
class IDataObserver {
public:
    virtual ~IDataObserver() = default;
    virtual void Update(const T& subject) = 0;
};

}  // namespace Core::Data
