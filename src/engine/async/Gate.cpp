#include "engine/async/Gate.h"

#include "engine/async/Routine.h"

namespace engine {

Task<Gate::Permit> Gate::Enter() {
    const auto queue = _queue; // The gate may be gone before this routine's turn.
    const Permit permit = std::make_shared<bool>();
    queue->push_back(permit);
    co_await Until([&] {
        while (queue->front().expired())
            queue->pop_front();
        return queue->front().lock() == permit;
    });
    co_return permit;
}

} // namespace engine
