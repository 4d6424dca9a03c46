#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Text that is not JSON, or a value that does not fit; what() gives the message followed by the path.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string message, std::string path = "");

    const std::string& Message() const { return _message; }
    /// Where the value lies, as in "levels[3].id"; empty for the document itself.
    const std::string& Path() const { return _path; }

    /// The same error as the enclosing object or array sees it.
    JsonError InMember(std::string_view name) const;
    JsonError InElement(std::size_t index) const;

private:
    std::string _message;
    std::string _path;
};

} // namespace engine
