#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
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

    // Every element but the one at `index`, in order; an index outside the array is an error.
    template <typename T>
    static std::vector<T> Remove(const std::vector<T>& array, std::size_t index) {
        if (index >= array.size())
            throw std::out_of_range("Remove: index " + std::to_string(index) + " is outside the array");
        std::vector<T> rest;
        rest.reserve(array.size() - 1);
        for (std::size_t i = 0; i < array.size(); ++i)
            if (i != index) rest.push_back(array[i]);
        return rest;
    }

    // The elements not equal to `value`, in order.
    template <typename T>
    static std::vector<T> RemoveValue(const std::vector<T>& array, const T& value) {
        std::vector<T> rest;
        for (const T& element : array)
            if (!(element == value)) rest.push_back(element);
        return rest;
    }

    template <typename Map, typename Key, typename Value>
    static void AddOrUpdate(Map& dictionary, Key&& key, Value&& value) {
        dictionary.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
    }

    // A 64-bit integer in [min, max), every value equally likely: draws that would favour the low values are thrown
    // back. `random` is any standard random bit generator.
    template <typename Generator>
    static std::int64_t Next(Generator& random, std::int64_t min, std::int64_t max) {
        if (min >= max) throw std::out_of_range("max: max must be > min!");
        const std::uint64_t range = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
        constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t limit = top - ((top % range) + 1) % range;
        std::uint64_t r = 0;
        do {
            r = NextUInt64(random);
        } while (r > limit);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + r % range);
    }
    template <typename Generator>
    static std::int64_t Next(Generator& random, std::int64_t max) {
        return Next(random, 0, max);
    }
    template <typename Generator>
    static std::int64_t NextLong(Generator& random) {
        return Next(random, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    }

private:
    // Eight bytes from the generator, read as a little-endian number.
    template <typename Generator>
    static std::uint64_t NextUInt64(Generator& random) {
        using Result = typename Generator::result_type;
        constexpr int bits = std::bit_width(static_cast<std::uint64_t>(Generator::max()));
        static_assert(Generator::min() == 0 && bits % 8 == 0 && bits <= 64 &&
                          static_cast<std::uint64_t>(Generator::max()) == (bits == 64 ? ~0ull : (1ull << bits) - 1),
                      "the generator must give whole random bytes");
        unsigned char bytes[8];
        for (std::size_t filled = 0; filled < sizeof(bytes);) {
            const Result draw = random();
            for (int i = 0; i < bits / 8 && filled < sizeof(bytes); ++i, ++filled)
                bytes[filled] = static_cast<unsigned char>((static_cast<std::uint64_t>(draw) >> (8 * i)) & 0xFFu);
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(bytes); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
        return value;
    }
};

}  // namespace Modules::CommonExtensions
