/*
 * Carries a message and the path to the faulty value; each enclosing level puts its own step in
 * front as the error travels outwards.
 */
#include "engine/json/JsonError.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Joined(std::string_view outer, std::string_view inner) {
    // "levels" and "[3].id" join without a dot, "[3]" and "id" with one.
    return fmt::format("{}{}{}", outer, inner.empty() || inner.starts_with('[') ? "" : ".", inner);
}

} // namespace

JsonError::JsonError(std::string message, std::string path)
    : std::runtime_error(path.empty() ? message : fmt::format("{} Path '{}'.", message, path)),
      _message(std::move(message)), _path(std::move(path)) {}

JsonError JsonError::InMember(std::string_view name) const {
    // Starts from the bare message, so the path is not appended twice.
    return JsonError(_message, Joined(name, _path));
}

JsonError JsonError::InElement(std::size_t index) const {
    return JsonError(_message, Joined(fmt::format("[{}]", index), _path));
}

} // namespace engine
