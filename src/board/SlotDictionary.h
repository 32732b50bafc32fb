#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core::Game {

// A keyed table whose walk order is the ascending order of occupied slots. A removal frees its slot onto a stack;
// an addition takes the most recently freed slot, else a new one at the end. Saves, undo and the missions all walk
// the board in this order, so it is part of the game's behaviour, not an accident of storage.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class SlotDictionary {
public:
    using Entry = std::pair<Key, Value>;

    SlotDictionary() = default;
    // A copy holds the same entries in the same order in consecutive slots, with no free slots.
    SlotDictionary(const SlotDictionary& other) { CopyFrom(other); }
    SlotDictionary& operator=(const SlotDictionary& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    SlotDictionary(SlotDictionary&&) noexcept = default;
    SlotDictionary& operator=(SlotDictionary&&) noexcept = default;

    std::size_t Count() const { return _index.size(); }
    bool Empty() const { return _index.empty(); }
    bool ContainsKey(const Key& key) const { return _index.contains(key); }

    const Value* Find(const Key& key) const {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_slots[it->second]->second;
    }

    // Refuses a key that is already present.
    void Add(const Key& key, Value value) {
        if (_index.contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
        std::size_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
            _slots[slot].emplace(key, std::move(value));
        } else {
            slot = _slots.size();
            _slots.emplace_back(std::in_place, key, std::move(value));
        }
        _index.emplace(key, slot);
    }

    // Stores under a present key in its slot, else adds.
    void Set(const Key& key, Value value) {
        const auto it = _index.find(key);
        if (it == _index.end()) {
            Add(key, std::move(value));
            return;
        }
        _slots[it->second]->second = std::move(value);
    }

    bool Remove(const Key& key) {
        const auto it = _index.find(key);
        if (it == _index.end()) return false;
        _slots[it->second].reset();
        _free.push_back(it->second);
        _index.erase(it);
        return true;
    }

    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    // Entries in walk order, copied, so a caller may change the table while it walks them.
    std::vector<Entry> ToList() const {
        std::vector<Entry> list;
        list.reserve(_index.size());
        ForEach([&list](const Key& key, const Value& value) { list.emplace_back(key, value); });
        return list;
    }

    template <typename Visitor>
    void ForEach(Visitor&& visit) const {
        for (const auto& slot : _slots)
            if (slot) visit(slot->first, slot->second);
    }

    // Visits values in walk order and lets the visitor change them in place (the order stays).
    template <typename Visitor>
    void ForEachValue(Visitor&& visit) {
        for (auto& slot : _slots)
            if (slot) visit(slot->second);
    }

private:
    void CopyFrom(const SlotDictionary& other) {
        Clear();
        _slots.reserve(other._index.size());
        _index.reserve(other._index.size());
        other.ForEach([this](const Key& key, const Value& value) { Add(key, value); });
    }

    std::vector<std::optional<Entry>> _slots;
    std::vector<std::size_t> _free;
    std::unordered_map<Key, std::size_t, Hash> _index;
};

}  // namespace Core::Game
