/*
 * Keeps subscriptions in a shared list that may change while its handlers run. Unsubscribing only
 * empties an entry's owner; entries with an empty or dead owner are erased by Add or at the end of
 * Call, once no raise is in progress.
 */
#include "engine/base/Signal.h"

#include <algorithm>

namespace engine::detail {

struct Subscribers::Entry {
    Owner Subscriber; // Emptied to unsubscribe, since the handler may be running.
    HandlerId Id;
    Handler Function;
};

struct Subscribers::List {
    std::vector<std::unique_ptr<Entry>> Entries;
    // How many raises are nested right now. Erasing above 0 would shift entries under the loop in
    // Call.
    int Raises = 0;

    void Prune() {
        if (Raises == 0)
            std::erase_if(Entries, [](const auto& entry) { return !entry->Subscriber; });
    }
};

void Subscribers::Add(Owner owner, HandlerId id, Handler handler) {
    if (!_list)
        _list = std::make_shared<List>();
    _list->Prune();
    _list->Entries.push_back(std::make_unique<Entry>(Entry{owner, id, std::move(handler)}));
}

void Subscribers::Remove(Owner owner, const HandlerId* id) {
    if (!_list)
        return;
    for (const auto& entry : _list->Entries)
        if (entry->Subscriber == owner && (!id || entry->Id == *id))
            entry->Subscriber = nullptr;
}

void Subscribers::Clear() {
    if (!_list)
        return;
    for (const auto& entry : _list->Entries)
        entry->Subscriber = nullptr;
}

bool Subscribers::Any() const {
    return _list && std::ranges::any_of(_list->Entries, [](const auto& entry) { return !!entry->Subscriber; });
}

void Subscribers::Call(void* arguments) const {
    const std::shared_ptr<List> list = _list; // A handler may destroy the signal.
    if (!list)
        return;
    ++list->Raises;
    // The count is fixed up front, so entries added by a handler wait for the next raise. They may
    // reallocate the vector, but each entry is allocated separately and stays in place.
    for (std::size_t i = 0, count = list->Entries.size(); i < count; ++i)
        if (Entry& entry = *list->Entries[i]; entry.Subscriber)
            Guarded([&] { entry.Function(arguments); });
    --list->Raises;
    list->Prune();
}

} // namespace engine::detail
