/*
 * Demangles a type's name and shortens it in one pass. TypeName copies characters to its output
 * and, at each "::", cuts back to where the current name began. A stack of those beginnings lets
 * template arguments be shortened without touching the template around them.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string qualified = QualifiedTypeName(type);
    std::string name;
    std::vector<std::size_t> starts = {0}; // Where the name being read begins, for each level of nesting.
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const std::string_view rest = std::string_view(qualified).substr(i);
        if (rest.starts_with("::")) {
            // For "a::Pool<a::Tile>::Entry", the first "::" drops the outer "a", the second only
            // the inner one, and the third finds a '<' and becomes '+', which gives
            // "Pool<Tile>+Entry".
            if (name.find('<', starts.back()) == name.npos)
                name.resize(starts.back());
            else
                name += '+';
            ++i;
        } else if (rest.starts_with(", ")) {
            name += ", ";
            // The next argument begins after the comma, so its qualifiers cannot cut away the
            // arguments before it.
            starts.back() = name.size();
            ++i;
        } else if (!rest.starts_with(" >")) {
            name += rest[0];
            if (rest[0] == '<')
                starts.push_back(name.size());
            else if (rest[0] == '>' && starts.size() > 1)
                starts.pop_back();
        }
    }
    return name;
}

} // namespace engine
