#pragma once

#include <deque>
#include <memory>

#include "engine/async/Task.h"

namespace engine {

/// Lets one routine at a time through, in the order they arrive: `const auto permit = co_await gate.Enter();`
class Gate {
public:
    /// Keeps the others out until it is dropped, which also happens when its routine fails or is stopped.
    using Permit = std::shared_ptr<void>;

    Task<Permit> Enter();

private:
    std::shared_ptr<std::deque<std::weak_ptr<void>>> _queue = std::make_shared<std::deque<std::weak_ptr<void>>>();
};

} // namespace engine
