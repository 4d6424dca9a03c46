#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real web server on this machine, on a port of its own, for as long as it lives.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        /// The path with its query.
        std::string Target;
        std::string Body;
        std::map<std::string, std::string> Headers;
    };

    struct Reply {
        std::string Body;
        int Status = 200;
        std::string Location;
        /// Never answers.
        bool Hangs = false;
        /// Sends the body in ten pieces with this pause before each.
        int PauseMilliseconds = 0;
        /// Drops the connection halfway through the body.
        bool Cuts = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets the answer for a path, whatever the method and query. Other paths get 404.
    void Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path = "") const;
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace support
