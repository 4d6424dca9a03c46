/*
 * Collects actions under a mutex and hands them over by swapping out the whole list.
 */
#include "engine/platform/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

} // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(action));
}

void MainThread::Drain() {
    // The lock is released before the first action runs, so an action may call Post without
    // deadlock.
    for (const auto& action : TakeQueue())
        Guarded(action);
}

void MainThread::Discard() {
    TakeQueue();
}

} // namespace engine
