#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct NativeProxy;

/// What crosses the bridge in either direction. The first alternative is "no value".
using NativeValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::shared_ptr<NativeProxy>>;
using NativeArguments = std::span<const NativeValue>;

/// An object of ours that implements a native interface. Native code calls it on any thread.
struct NativeProxy {
    std::string Interface;
    std::function<void(std::string_view method, NativeArguments arguments)> Invoke;
};

/// The way to the platform's native libraries: Service<NativeBridge>().
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// Calls a static method by name, on the main thread. Throws when there is no such method or it fails.
    virtual NativeValue Call(std::string_view className, std::string_view method, NativeArguments arguments) = 0;
};

} // namespace engine
