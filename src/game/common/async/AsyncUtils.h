#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/Prelude.h"

namespace game {

/// Shared by the steps of one piece of work, so that those after a failure are skipped.
struct SafeRunSource {
    void Cancel(std::exception_ptr failure) {
        Exception = failure;
        IsCancellationRequested = true;
    }

    bool IsCancellationRequested = false;
    std::exception_ptr Exception;
};

namespace AsyncUtils {

/// Writes the failure to the platform's log and cancels the source, if there is one. The host may be empty.
void LogAndCancel(std::exception_ptr failure, std::string_view host, std::string_view taskName, SafeRunSource* source);

/// Awaits a task, and turns its failure into two log entries and a default result. With a source that is already
/// cancelled the task never starts.
template <class T>
Task<T> SafeRun(Task<T> task, std::string host, std::string taskName, std::shared_ptr<SafeRunSource> source = {}) {
    if (!source || !source->IsCancellationRequested) {
        try {
            co_return co_await task;
        } catch (...) {
            LogAndCancel(std::current_exception(), host, taskName, source.get());
        }
    }
    co_return T();
}

template <class T>
Task<T> SafeRun(Task<T> task, std::shared_ptr<SafeRunSource> source = {}) {
    return SafeRun(std::move(task), {}, {}, std::move(source));
}

} // namespace AsyncUtils
} // namespace game
