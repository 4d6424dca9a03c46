/*
 * Picks, searches, reorders and prints the elements of containers. The IndexOr functions differ in
 * how they adjust an index before At checks its bounds, and RandomElement goes through At as well.
 * Random draws come from Chance() unless the caller passes a generator. Functions that return a
 * reference point into the container, so it must outlive the result; the OrDefault and FirstOr
 * forms return a copy.
 */
#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "game/Prelude.h"

/// Indexing that falls back, and random picks, over any container with indices. An index that has no fallback throws
/// std::out_of_range.
namespace game::EnumerableExtensions {

template <class Items>
using Item = std::ranges::range_value_t<Items>;

template <class Items>
const Item<Items>& At(const Items& items, std::ptrdiff_t index) {
    // The index is signed, so a negative one is caught here instead of wrapping to a huge
    // position.
    if (index < 0 || index >= std::ssize(items))
        throw std::out_of_range(fmt::format("Index {} of {}", index, std::ssize(items)));
    return items[index];
}

template <class Items>
Item<Items> IndexOrDefault(const Items& items, int index) {
    // Only an empty container or an index past the end gives the default; a negative index into a
    // filled container still throws.
    return std::empty(items) || index >= std::ssize(items) ? Item<Items>{} : At(items, index);
}

template <class Items>
const Item<Items>& IndexOrFirst(const Items& items, int index) {
    // Just negative indices fall back to the first element. Past the end, or with nothing in the
    // container, At throws.
    return At(items, std::max(index, 0));
}

template <class Items>
const Item<Items>& IndexOrLast(const Items& items, int index) {
    // For an empty container the limit is -1, so At throws; a negative index is not raised either.
    return At(items, std::min<std::ptrdiff_t>(index, std::ssize(items) - 1));
}

/// Past the end, the elements from `loopFrom` on repeat.
template <class Items>
const Item<Items>& IndexOrLoopedFrom(const Items& items, int index, int loopFrom) {
    const std::ptrdiff_t count = std::ssize(items);
    // With 5 items and loopFrom 2, index 5 gives 2, 7 gives 4 and 8 gives 2 again. A loopFrom at
    // or past the end leaves the index as it is, which avoids a remainder by 0 and lets At throw.
    return At(items, index < count || loopFrom >= count ? index : loopFrom + (index - count) % (count - loopFrom));
}

template <class Items>
const Item<Items>& IndexOrLooped(const Items& items, int index) {
    return IndexOrLoopedFrom(items, index, 0);
}

/// Draws only when there is a choice. The generator needs only `Range(min, max)`.
template <class Items, class Generator = Random>
Item<Items> PickRandom(const Items& items, Generator& generator = Chance()) {
    const int count = static_cast<int>(std::size(items));
    // With one element or none the generator is left untouched, and an empty container yields a
    // default item.
    return IndexOrDefault(items, count > 1 ? generator.Range(0, count) : 0);
}

template <class Items>
const Item<Items>& RandomElement(const Items& items) {
    return At(items, Chance().Range(0, static_cast<int>(std::size(items))));
}

template <class Items>
Item<Items> RandomElementOrDefault(const Items& items) {
    return std::empty(items) ? Item<Items>{} : RandomElement(items);
}

/// Throws std::invalid_argument unless the weights add up to more than 0.
template <class Items, class WeightKey>
const Item<Items>& RandomElementByWeight(const Items& items, WeightKey weightKey) {
    // Summed in 64 bits, so many large int weights do not overflow.
    std::int64_t total = 0;
    for (const auto& item : items)
        total += std::invoke(weightKey, item);
    if (total > 0) {
        // Weights 2, 0 and 3 make 5: a roll of 0 or 1 takes the first item, 2 to 4 the third. The
        // key is called again here, so it must return the same weight both times.
        std::int64_t roll = Chance().Range(std::int64_t{0}, total);
        for (const auto& item : items)
            if ((roll -= std::invoke(weightKey, item)) < 0)
                return item;
    }
    throw std::invalid_argument("Collection count and weights must be greater than 0");
}

template <class Items>
void Shuffle(Items& items) {
    Chance().Shuffle(items);
}

/// A shuffled copy.
template <class Items>
std::vector<Item<Items>> Shuffle(const Items& source, Random& generator) {
    std::vector<Item<Items>> copy(std::begin(source), std::end(source));
    // Uses the caller's generator, so the order depends on its state and the source stays as it
    // was.
    generator.Shuffle(copy);
    return copy;
}

template <class Items, class Predicate>
Item<Items> FirstOr(const Items& items, Predicate predicate, Item<Items> alternate) {
    const auto found = std::ranges::find_if(items, predicate);
    return found == std::end(items) ? alternate : *found;
}

template <class Items>
Item<Items> FirstOr(const Items& items, Item<Items> alternate) {
    return std::empty(items) ? alternate : *std::begin(items);
}

/// -1 when it is not there.
template <class Items>
int IndexOf(const Items& items, const Item<Items>& item) {
    const auto found = std::ranges::find(items, item);
    return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

template <class Items>
auto WithIndex(const Items& items) {
    // Captures the container by reference and reads elements lazily, so the container must outlive
    // the view.
    const auto pairAt = [&items](int index) { return std::pair<const Item<Items>&, int>(items[index], index); };
    return std::views::iota(0, static_cast<int>(std::size(items))) | std::views::transform(pairAt);
}

/// Throws unless exactly one element equals `oldItem`.
template <class T>
void Replace(std::vector<T>& list, const T& oldItem, T newItem) {
    if (std::ranges::count(list, oldItem) > 1)
        throw std::logic_error("more than one items to replace in  list");
    // A missing item gives -1, which becomes a huge unsigned position, so at() throws
    // std::out_of_range.
    list.at(IndexOf(list, oldItem)) = std::move(newItem);
}

// Inserting at end() works for sets as well as vectors. The two arguments must not be the same
// container, as growing it could invalidate the loop.
template <class Collection, class Items>
void AddRange(Collection& collection, const Items& items) {
    for (const auto& item : items)
        collection.insert(collection.end(), item);
}

/// For logs: "[3]: { 1, 2, 3 } ".
template <class T>
std::string AllToString(const T& value) {
    // Strings are ranges too; this test prints them as text instead of character by character.
    if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
        std::string list;
        for (const auto& item : value)
            list += (list.empty() ? "" : ", ") + AllToString(item);
        return fmt::format("[{}]: {{ {}}} ", std::size(value), list.empty() ? list : list + " ");
    } else {
        return fmt::format("{}", value);
    }
}

} // namespace game::EnumerableExtensions

namespace game::ConditionHelper {

/// Whether both hold the same members, whatever their order and repeats.
template <class First, class Second>
bool SameSet(const First& first, const Second& second) {
    // Members are compared as int, and each is searched for in turn, so this suits short lists.
    const auto within = [](const auto& some, const auto& all) {
        return std::all_of(some.begin(), some.end(),
                           [&](int member) { return std::count(all.begin(), all.end(), member) > 0; });
    };
    // Both directions are needed: {1} lies within {1, 2}, but not the other way round.
    return within(first, second) && within(second, first);
}

} // namespace game::ConditionHelper
