#pragma once

namespace ConfigSystem {

class IConfigHolder {
public:
    virtual ~IConfigHolder() = default;
    // The configuration records are loaded; start-up waits for it.
    virtual bool IsInit() const = 0;
};

}  // namespace ConfigSystem
