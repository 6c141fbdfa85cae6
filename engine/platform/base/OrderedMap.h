#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// A hash map that iterates in insertion order. References stay valid until their entry is erased.
// To change the map while walking it, walk Keys() or Values().
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) TryAdd(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) TryAdd(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    // Throws std::out_of_range for a missing key.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }

    // Adds a default value for a missing key.
    Value& operator[](const Key& key) {
        if (!contains(key)) TryAdd(key, Value{});
        return at(key);
    }

    Value* Find(const Key& key) { return _Find(key); }
    const Value* Find(const Key& key) const { return _Find(key); }
    // The value, or the fallback (null, 0, empty) for a missing key.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    bool TryAdd(const Key& key, Value value) {
        if (contains(key)) return false;
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
        return true;
    }
    // Throws std::invalid_argument for a key that is present.
    void Add(const Key& key, Value value) {
        if (!TryAdd(key, std::move(value))) throw std::invalid_argument("the key is already in the map");
    }

    bool erase(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        // The value dies last, so that its destructor finds the map consistent.
        Entries removed;
        removed.splice(removed.end(), _entries, found->second);
        _index.erase(found);
        return true;
    }
    void clear() { *this = OrderedMap(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : _entries) values.push_back(entry.second);
        return values;
    }

private:
    using Entries = std::list<value_type>;

    Value* _Find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    Entries _entries;
    std::unordered_map<Key, typename Entries::iterator> _index;
};

}  // namespace Platform
