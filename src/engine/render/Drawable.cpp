/*
 * Enters drawables and sorting groups in DrawOrder while they are enabled, and numbers all
 * sortables from one rising counter.
 */
#include "engine/render/Drawable.h"

#include "engine/render/DrawOrder.h"

namespace engine {

namespace {

// Raised before use, so births start at 1 and 0 can stand for no group.
std::uint64_t lastBirth = 0;

} // namespace

Sortable::Sortable() : _birth(++lastBirth) {}

// A copy counts as newly made, and its remembered group starts empty instead of being taken from
// the original.
Sortable::Sortable(const Sortable& other)
    : Component(other), SortingLayer(other.SortingLayer), SortingOrder(other.SortingOrder), _birth(++lastBirth) {}

void Sortable::ComeForward() {
    _birth = ++lastBirth;
}

void Drawable::OnEnable() {
    DrawOrder::Get()._drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(DrawOrder::Get()._drawables, this);
}

void SortingGroup::OnEnable() {
    DrawOrder::Get()._groups[&Node()] = this;
    ++DrawOrder::Get()._groupsVersion;
}

void SortingGroup::OnDisable() {
    DrawOrder::Get()._groups.erase(&Node());
    ++DrawOrder::Get()._groupsVersion;
}

} // namespace engine
