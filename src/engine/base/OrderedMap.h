/*
 * Stores entries in a linked list in the order they were added, beside a sorted index from each
 * key to its list node. Lookups go through the index in logarithmic time and iteration walks the
 * list. Additions go through GetOrAdd and removals take from both containers, so the two hold the
 * same keys.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace engine {

/// A map that walks its entries in the order they were added; a value stays where it is until it is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { AddAll(entries); }
    // The index holds iterators into its own list. Copying it member by member would leave them
    // pointing into the other map, so the entries are added afresh.
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    // Moving a list keeps iterators to its elements valid, so the moved index still fits the moved
    // list.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is finished before anything here changes, so assigning a map to itself works and a
    // copy that throws leaves this one intact.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    bool Contains(const Key& key) const { return _index.contains(key); }

    Value* Find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Throws std::out_of_range for a key that is absent.
    Value& At(const Key& key) { return _index.at(key)->second; }
    const Value& At(const Key& key) const { return _index.at(key)->second; }

    /// The key's value, which is made from `arguments` and appended when the key is absent.
    template <class... Arguments>
    Value& GetOrAdd(const Key& key, Arguments&&... arguments) {
        if (Value* value = Find(key)) {
            return *value;
        }
        // Without arguments the value is value-initialised, so `operator[]` on an absent key of a
        // map to int yields 0.
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        return _index.emplace(key, std::prev(_entries.end())).first->second->second;
    }

    Value& operator[](const Key& key) { return GetOrAdd(key); }

    bool Remove(const Key& key) {
        // The index is searched first because `key` may refer to the key inside the very entry
        // that is erased below.
        const auto node = _index.extract(key);
        if (node) {
            _entries.erase(node.mapped());
        }
        return !node.empty();
    }

    void clear() { *this = OrderedMap(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    template <class Entries>
    void AddAll(const Entries& entries) {
        for (const Entry& entry : entries) {
            // A repeated key keeps its first value: adding {1, a} and then {1, b} leaves 1 with a.
            GetOrAdd(entry.first, entry.second);
        }
    }

    std::list<Entry> _entries;
    std::map<Key, typename std::list<Entry>::iterator> _index;
};

} // namespace engine
