/*
 * Puts the different web requests on one path and turns each outcome into a Result. The public
 * functions fill in an HttpRequest, Send adds the time-out and spawns Exchange, and Exchange waits
 * for the response and has Judge word it. A Result carries either a text or an error, not both.
 * The wording travels with the request, so that each operation can phrase its own failures.
 */
#include "game/sdk/services/NetworkService.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "game/sdk/services/PKUtils.h"

namespace game::NetworkService {
namespace {

constexpr const char* JsonType = "application/json";

/// How an operation puts its failures.
struct Wording {
    // In BadStatus {0} is the status; in Broken {0} is the error and {1} is this name. A text may
    // leave out {1}, because fmt ignores arguments that are not used.
    std::string_view Name;
    std::string_view BadStatus = "Request failed. Error status code: {0}.";
    std::string_view Broken = "NetworkService {1} method exception: {0}.";
};

Result Judge(HttpResponse response, const Wording& wording, const std::string& url) {
    if (response.Succeeded())
        return {std::move(response.Body), "", response.Status};
    // A status came back, but not a successful one: 404 gives "Request failed. Error status code:
    // 404." and keeps 404 in the Result. This case is not reported, unlike the one below.
    if (response.Error.empty())
        return {"", fmt::format(fmt::runtime(wording.BadStatus), response.Status), response.Status};
    PKUtils::HandleError(
        fmt::format("[NetworkService] {} message: + {}, stacktrace: , url: {}", wording.Name, response.Error, url));
    // The status is left at 0, which tells callers that the exchange itself failed.
    return {"", fmt::format(fmt::runtime(wording.Broken), response.Error, wording.Name)};
}

// Takes its arguments by value, because the coroutine goes on after the caller's own have gone.
Task<Result> Exchange(Wording wording, HttpRequest request, Answer callback) {
    HttpResponse response;
    if (request.User.empty() || request.Url.starts_with("https://")) {
        const auto answer = Http::Send(Process(), request);
        response = co_await answer;
    } else {
        // Nothing is sent. The refusal passes through Judge like a broken connection, so it is
        // reported and reaches the callback and the future alike.
        response.Error = "A password needs an https address";
    }
    const Result result = Judge(std::move(response), wording, request.Url);
    // The callback runs before the future gets its result.
    Guarded([&] { callback(result.Text, result.Error); });
    co_return result;
}

Future<Result> Send(Wording wording, HttpRequest request, double timeout, Answer callback = {}) {
    request.TimeoutSeconds = timeout;
    return Spawn(Process(), Exchange(wording, std::move(request), callback));
}

// Merges text and error into one argument, so the receiver has to tell them apart by the status,
// which is 0 when there was no answer.
Routine AnswerWithStatus(Future<Result> request, Callback<int, const std::string&> callback) {
    const Result result = co_await request;
    callback(result.Status, result.Error.empty() ? result.Text : result.Error);
}

} // namespace

Future<Result> GetAsString(std::string url, double timeout, Answer callback, std::size_t maxBytes) {
    return Send({"GetAsString"}, {.Url = url, .MaxBytes = maxBytes}, timeout, callback);
}

Future<Result> GetAsStringWithoutRedirects(std::string url, double timeout, std::size_t maxBytes) {
    return Send({"GetAsString"}, {.Url = url, .FollowRedirects = false, .MaxBytes = maxBytes}, timeout);
}

Future<Result> GetAsByteArray(std::string url, double timeout, Answer callback, std::size_t maxBytes) {
    return Send({"GetAsByteArray"}, {.Url = url, .MaxBytes = maxBytes}, timeout, callback);
}

Future<Result> Post(std::string url, double timeout, std::string json, Answer callback, std::size_t maxBytes) {
    return Send({"Post"},
                {.Url = url, .Method = HttpMethod::Post, .Body = json, .ContentType = JsonType, .MaxBytes = maxBytes},
                timeout, callback);
}

void Post(std::string url, double timeout, const Form& form, Callback<int, const std::string&> callback) {
    HttpRequest request{url, HttpMethod::Post, "", "application/x-www-form-urlencoded"};
    // Names and values are escaped one by one, so that an "&" or "=" inside them cannot split a
    // pair. The pairs a, 1 and b, 2 become "a=1&b=2".
    for (const auto& [name, value] : form)
        request.Body += (request.Body.empty() ? "" : "&") + EscapeForUrl(name) + "=" + EscapeForUrl(value);
    Start(Process(), AnswerWithStatus(Send({"Post"}, request, timeout), callback));
}

Future<Result> PostWithHeaders(std::string url, std::string body, double timeout) {
    return Send({"PostWithHeaders", "Request failed with status code: {0}", "Request failed: {0}"},
                {url, HttpMethod::Post, body, JsonType}, timeout);
}

// Sends no body. A username that is not empty makes Exchange insist on https.
Future<Result> PatchAsync(std::string url, std::string username, std::string password, Answer callback) {
    constexpr double TimeoutSeconds = 30;
    return Send({"PatchAsync"}, {.Url = url, .Method = HttpMethod::Patch, .User = username, .Password = password},
                TimeoutSeconds, callback);
}

Reachability InternetReachability() {
    return Service<Device>().InternetReachability();
}

int GetInternetReachabilityState() {
    return static_cast<int>(InternetReachability());
}

} // namespace game::NetworkService
