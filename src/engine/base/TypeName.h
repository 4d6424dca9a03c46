#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type as it is written in code, with its namespaces and enclosing types.
std::string QualifiedTypeName(const std::type_info& type);

/// The name of a type and of its template arguments without any qualifiers: "Pool<Tile, int>".
/// Only an enclosing template is kept, since it tells types apart: "Pool<Tile, int>+Entry".
std::string TypeName(const std::type_info& type);

} // namespace engine
