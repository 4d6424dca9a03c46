#pragma once

#include <stdexcept>

namespace engine {

/// Content that is absent, damaged or not what it claims to be. The message names the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
