#pragma once

#include <memory>
#include <vector>

namespace Modules::CommonExtensions {

// Array helpers over arrays that may be absent (a null std::shared_ptr).
class CommonExtension {
public:
    CommonExtension() = delete;

    // target's elements followed by items' in a new array; the inputs are not changed. When either is absent the
    // other is returned: the very same array object, not a copy (both absent: absent).
    template <typename T>
    static std::shared_ptr<std::vector<T>> Add(const std::shared_ptr<std::vector<T>>& target,
                                               const std::shared_ptr<std::vector<T>>& items) {
        if (!target) return items;
        if (!items) return target;
        auto joined = std::make_shared<std::vector<T>>();
        joined->reserve(target->size() + items->size());
        joined->insert(joined->end(), target->begin(), target->end());
        joined->insert(joined->end(), items->begin(), items->end());
        return joined;
    }
};

}  // namespace Modules::CommonExtensions
