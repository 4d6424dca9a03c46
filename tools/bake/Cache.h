#pragma once

#include "bake/Files.h"

#include <algorithm>
#include <functional>
#include <span>
#include <type_traits>

namespace bake {

// Keeps rendered results on disk under the hash of all that went into them, the code in art/ included.
// Any number of threads and processes may share the folder, and it may be deleted at any time.
class Cache {
public:
    using Blobs = std::vector<std::string>;

    explicit Cache(Path folder);

    // `recipe` must spell out everything that `make` depends on.
    Blobs Get(std::string_view recipe, const std::function<Blobs()>& make) const;

private:
    Path _folder;
    std::string _toolVersions;
};

template <class T>
concept PlainBytes = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

template <PlainBytes T>
std::string ToBlob(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

template <PlainBytes T>
std::vector<T> FromBlob(const std::string& blob) {
    std::vector<T> values(blob.size() / sizeof(T));
    std::ranges::copy(std::as_bytes(std::span(blob)).first(values.size() * sizeof(T)),
                      std::as_writable_bytes(std::span(values)).begin());
    return values;
}

} // namespace bake
