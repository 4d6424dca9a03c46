#pragma once

#include <type_traits>

#include "engine/base/TypeName.h"

namespace game {

namespace TypeExtensions {

/// The name of an object's run-time type, as log lines show it. Takes the object or a pointer to it.
template <class T>
std::string GetReadableName(const T& object) {
    if constexpr (std::is_pointer_v<T>)
        return engine::TypeName(typeid(*object));
    else
        return engine::TypeName(typeid(object));
}

} // namespace TypeExtensions

} // namespace game
