#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Future.h"
#include "engine/base/Callback.h"

namespace engine {

enum class HttpMethod { Get, Post, Patch };

struct HttpRequest {
    /// http or https only, also after a redirect. Certificates are always verified.
    std::string Url;
    HttpMethod Method = HttpMethod::Get;
    std::string Body;
    std::string ContentType;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Basic authentication, when there is a user. It is never passed on to another host.
    std::string User;
    std::string Password;
    /// Real seconds for the whole request; 0 is no limit.
    double TimeoutSeconds = 0;
    /// Real seconds to reach the server.
    int ConnectSeconds = 20;
    /// A request that receives less than LeastBytesPerSecond for StallSeconds on end has stalled, and fails; a server
    /// that trickles a few bytes a second would otherwise hold it for ever.
    int StallSeconds = 30;
    int LeastBytesPerSecond = 256;
    bool FollowRedirects = true;
    /// A longer body fails the request.
    std::size_t MaxBytes = 64 << 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    std::string Body;
    /// Why the exchange broke down; empty when it did not, whatever the status.
    std::string Error;
    bool TimedOut = false;
    /// Where a redirect that was not followed points.
    std::string Location;

    bool Succeeded() const { return Error.empty() && Status >= 200 && Status < 300; }
};

/// Web requests. The transfers run on a thread of their own, and everything here is called on the main one.
namespace Http {

/// Bytes of a successful answer received so far, and in all (0 while that is unknown). An error page is no progress.
using Progress = Callback<std::int64_t, std::int64_t>;

/// The future is completed at the start of a later frame, always with a response. If `owner` is gone first, the
/// transfer is dropped and the future abandoned. `onProgress` is called in each frame in which more has arrived.
Future<HttpResponse> Send(Owner owner, HttpRequest request, Progress onProgress = {});

/// Whether any request is unanswered. A host with a virtual clock must then let real time pass.
bool IsBusy();

/// For the frame loop.
void Deliver();

} // namespace Http
} // namespace engine
