/*
 * Logs a failed task, then cancels its source if there is one.
 */
#include "game/common/async/AsyncUtils.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace game {

void AsyncUtils::LogAndCancel(std::exception_ptr failure, std::string_view host, std::string_view taskName,
                              SafeRunSource* source) {
    // An empty host selects the general message, which leaves out the task name as well.
    Log::Error(host.empty() ? "Exception occured inside async method"
                            : fmt::format("[{}]: Exception occured inside {}", host, taskName));
    Log::Exception(failure);
    if (source)
        source->Cancel(failure);
}

} // namespace game
