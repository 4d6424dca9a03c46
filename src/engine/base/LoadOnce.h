#pragma once

#include <mutex>
#include <stdexcept>
#include <string>

namespace engine {

/// What `Load` makes, made once for the process on whichever thread asks first. A failure is kept as well: every later
/// call throws it again rather than trying once more, so a library that is missing is looked for only once.
template <typename T, T (*Load)()>
const T& LoadOnce() {
    static std::once_flag loaded;
    static T value;
    static std::string failure;
    std::call_once(loaded, [] {
        try {
            value = Load();
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    });
    if (!failure.empty())
        throw std::runtime_error(failure);
    return value;
}

} // namespace engine
