/*
 * Holds each value twice, in a vector that keeps the order of adding and in a sorted set that
 * answers membership. Add and Remove change both together, which keeps duplicates out of the
 * vector.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

namespace engine {

/// A set that walks its values in the order they were added.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const T& value : values) {
            Add(value);
        }
    }

    bool Contains(const T& value) const { return _index.contains(value); }

    /// False when the value was there already.
    bool Add(const T& value) {
        const bool isNew = _index.insert(value).second;
        if (isNew) {
            _values.push_back(value);
        }
        return isNew;
    }

    // Taken by value because the argument may be an element of `_values`, which std::erase shifts
    // while it is still comparing. An absent value fails the first test and skips the linear scan.
    bool Remove(T value) { return _index.erase(value) > 0 && std::erase(_values, value) > 0; }

    const std::vector<T>& Values() const { return _values; }

    void clear() { *this = OrderedSet(); }
    std::size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::vector<T> _values;
    std::set<T> _index;
};

} // namespace engine
