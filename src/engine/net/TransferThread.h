#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Http.h"

namespace engine {

struct Curl;

/// One request as both threads see it. Response belongs to the transfer thread until Done is set.
struct Transfer {
    explicit Transfer(HttpRequest request) : Request(std::move(request)) {}

    const HttpRequest Request;
    HttpResponse Response;
    std::atomic<std::int64_t> Received = 0;
    std::atomic<std::int64_t> Expected = 0;
    std::atomic<bool> Canceled = false;
    std::atomic<bool> Done = false;
};

/// Runs any number of transfers side by side, reusing connections. Destroying it drops those that are unfinished.
class TransferThread {
public:
    /// Throws std::runtime_error when the web library cannot be loaded.
    TransferThread();
    ~TransferThread();

    void Add(std::shared_ptr<Transfer> transfer);

private:
    void Run();
    std::vector<std::shared_ptr<Transfer>> TakeNew();

    const Curl& _curl;
    void* _multi;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Transfer>> _new;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace engine
