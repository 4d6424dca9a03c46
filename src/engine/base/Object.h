#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

namespace detail {

/// Outlives the object that it stands for, and is then reused under a new generation.
struct ObjectSlot {
    std::uint64_t Generation = 0;
    bool Alive = false;
    ObjectSlot* NextFree = nullptr;
};

} // namespace detail

/// Anything that can be pointed at by a Ref and can own subscriptions, routines, tweens and callbacks.
/// An object is alive, then dead but still readable until the frame ends, then freed. Main thread only.
class Object {
public:
    Object();
    /// A copy is a different object.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsAlive() const { return _alive; }

protected:
    /// From now on every Ref to this object tests false and all that it owns is over.
    void MarkDead() { _alive = _slot->Alive = false; }

private:
    template <class>
    friend class Ref;
    friend void Retire(std::unique_ptr<Object> object);

    detail::ObjectSlot* _slot;
    /// The slot's, kept beside the object too, since the scene tree asks it of every component it looks at.
    bool _alive = true;
};

/// The owner of whatever should last as long as the game runs.
Object& Process();

/// Kills `object` now and frees it when the frame ends, so code that is running inside it can finish.
void Retire(std::unique_ptr<Object> object);

/// The frame loop's end-of-frame sweep.
void FreeRetiredObjects();

/// Remembers the object itself, so that an Owned can be declared and dropped where its type is only forward-declared.
struct RetireDeleter {
    void operator()(const void*) const { Retire(std::unique_ptr<Object>(Whole)); }

    Object* Whole = nullptr;
};

/// Sole ownership of an object outside the scene tree that may be dropped from inside its own callback.
/// Only MakeOwned makes one.
template <class T>
using Owned = std::unique_ptr<T, RetireDeleter>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    T* object = std::make_unique<T>(std::forward<Args>(args)...).release();
    return Owned<T>(object, {object});
}

/// Thrown by a Ref that is empty or whose object has been freed.
class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::type_info& pointerType, bool empty);
};

} // namespace engine
