/*
 * Runs an HTTP server on a thread of its own and answers each request from a table of replies
 * keyed by path. Handlers run on the server's threads while the test calls Serve and Requests, so
 * one mutex guards the replies, the recorded requests and the stop flag.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace support {
namespace {

constexpr const char* ContentType = "application/octet-stream";

// A body of 100 bytes goes out in pieces of 11, the last of 1. With Cuts the offsets 0 to 44 are
// sent, and at 55, past the half, returning false ends the transfer short of the announced length.
bool SendPiece(const LoopbackServer::Reply& reply, std::size_t offset, std::size_t left, httplib::DataSink& sink) {
    if (reply.Cuts && offset >= reply.Body.size() / 2)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(reply.PauseMilliseconds));
    return sink.write(reply.Body.data() + offset, std::min(left, reply.Body.size() / 10 + 1));
}

} // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        Seen.push_back(
            {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
        const Reply reply = Replies.contains(request.path) ? Replies[request.path] : Reply{.Status = 404};
        // A hanging reply waits here until the destructor sets Stopping; the wait releases the
        // mutex, so other requests are still answered.
        Changed.wait(lock, [&] { return !reply.Hangs || Stopping; });
        response.status = reply.Status;
        // The provider runs after this handler has returned, so it is bound to its own copy of the
        // reply.
        if (reply.PauseMilliseconds > 0 || reply.Cuts)
            response.set_content_provider(reply.Body.size(), ContentType, std::bind_front(SendPiece, reply));
        else
            response.set_content(reply.Body, ContentType);
        if (!reply.Location.empty())
            response.set_header("Location", reply.Location);
    }

    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Stopping = false;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Seen;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, _state.get());
    _state->Server.Get(".*", answer).Post(".*", answer).Patch(".*", answer).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known by the time Url can be called.
    _state->Port = _state->Server.bind_to_any_port("127.0.0.1");
    _state->Thread = std::thread([this] { _state->Server.listen_after_bind(); });
    while (!_state->Server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Hanging handlers have to be released first, since the join waits for the server to
        // finish with them.
        const std::lock_guard lock(_state->Mutex);
        _state->Stopping = true;
    }
    _state->Changed.notify_all();
    _state->Server.stop();
    _state->Thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_state->Mutex);
    _state->Replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->Port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Seen;
}

} // namespace support
