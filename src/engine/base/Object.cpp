/*
 * Gives each object a slot that outlives it, so a handle can compare generations without touching
 * freed memory. Construction takes a slot from the free list or grows the table, and destruction
 * advances the generation and puts the slot back. Retire marks an object dead at once and parks it
 * until FreeRetiredObjects deletes it.
 */
#include "engine/base/Object.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/base/Global.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

struct ObjectTable {
    // A deque, because growing it at the end leaves earlier slots where they are, and objects hold
    // raw pointers to them.
    std::deque<detail::ObjectSlot> Slots;
    detail::ObjectSlot* FirstFree = nullptr;
    std::vector<std::unique_ptr<Object>> Retired;
};

// Never destroyed: a Ref may be tested at any moment of the process's exit.
ObjectTable& Table() {
    static ObjectTable* const table = std::make_unique<ObjectTable>().release();
    return *table;
}

struct ProcessObject : Object {};

std::string Describe(const std::type_info& pointerType, bool empty) {
    std::string name = TypeName(pointerType);
    // The type passed in is a pointer's, so its name ends in '*', which is cut off here.
    name.pop_back();
    return empty ? "Used an empty reference to " + name : "Used a reference to a destroyed " + name;
}

} // namespace

Object::Object() {
    ObjectTable& table = Table();
    _slot = table.FirstFree ? std::exchange(table.FirstFree, table.FirstFree->NextFree) : &table.Slots.emplace_back();
    _slot->Alive = true;
}

Object::~Object() {
    _slot->Alive = false;
    // A handle made at generation 4 stops matching once this becomes 5, even after a new object
    // takes the slot.
    ++_slot->Generation;
    _slot->NextFree = std::exchange(Table().FirstFree, _slot);
}

Object& Process() {
    return Global<ProcessObject>();
}

void Retire(std::unique_ptr<Object> object) {
    if (!object)
        return;
    object->MarkDead();
    Table().Retired.push_back(std::move(object));
}

void FreeRetiredObjects() {
    // Freeing one object may retire others, so the list can grow under the loop.
    auto& retired = Table().Retired;
    // Each pointer leaves the vector before its object is destroyed, because a destructor that
    // retires something may reallocate the vector.
    for (std::size_t i = 0; i < retired.size(); ++i)
        std::exchange(retired[i], nullptr).reset();
    retired.clear();
}

DeadReference::DeadReference(const std::type_info& pointerType, bool empty)
    : std::logic_error(Describe(pointerType, empty)) {}

} // namespace engine
