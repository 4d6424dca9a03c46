#pragma once

#include <tuple>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "game/Prelude.h"

namespace game {

/// Makes a native call on the main thread. A failure is reported, and gives false, 0 or no text.
/// There is one for void, bool, int, std::int64_t, float and std::string.
template <class Result>
Result CallNative(const char* method, std::vector<NativeValue> arguments);

template <class Signature>
struct NativeMethod;

/// One entry point of the native library, called like a function. Arguments left out at the end are 0 or empty.
template <class Result, class... Params>
struct NativeMethod<Result(Params...)> {
    const char* Name;

    template <class... Given>
    requires(sizeof...(Given) <= sizeof...(Params)) Result operator()(const Given&... given) const {
        std::vector<NativeValue> arguments{Params()...};
        Fill(arguments, std::index_sequence_for<Given...>(), given...);
        return CallNative<Result>(Name, std::move(arguments));
    }

private:
    template <std::size_t... Index>
    static void Fill([[maybe_unused]] std::vector<NativeValue>& arguments, std::index_sequence<Index...>,
                     const auto&... given) {
        ((arguments[Index] = static_cast<std::tuple_element_t<Index, std::tuple<Params...>>>(given)), ...);
    }
};

} // namespace game
