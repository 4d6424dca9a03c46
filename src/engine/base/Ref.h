#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/Object.h"

namespace engine {

/// A checked, non-owning handle to an Object: three words, trivially copied. `T` may be only forward-declared.
/// It tests false as soon as the object is destroyed, and can still be read through until that frame ends.
/// After that, or when it is empty, using it throws DeadReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : _object(object) {
        if (object) {
            _slot = static_cast<const Object*>(object)->_slot;
            _generation = _slot->Generation;
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _object(other.IsReadable() ? other._object : nullptr), _slot(other._slot), _generation(other._generation) {}

    explicit operator bool() const { return IsReadable() && _slot->Alive; }

    /// The object while it is alive, else null.
    T* Get() const { return *this ? _object : nullptr; }

    T& operator*() const {
        if (!IsReadable()) [[unlikely]]
            throw DeadReference(typeid(T*), !_slot);
        return *_object;
    }

    T* operator->() const { return &**this; }

    /// The living object as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Whether it was ever given an object, alive or not.
    bool IsSet() const { return _slot != nullptr; }

    /// Identity: two handles to one object stay equal after its death.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _slot == other._slot && _generation == other._generation;
    }

    bool operator==(const Object* object) const { return object ? *this == Ref<const Object>(object) : !*this; }

private:
    template <class>
    friend class Ref;

    bool IsReadable() const { return _slot && _slot->Generation == _generation; }

    T* _object = nullptr;
    detail::ObjectSlot* _slot = nullptr;
    std::uint64_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// Who something belongs to, and ends with.
using Owner = Ref<const Object>;

} // namespace engine
