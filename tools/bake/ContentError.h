#pragma once

#include <stdexcept>

namespace bake {

// Something wrong with what was authored. Each line of the message reads "file:line: entry: reason".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bake
