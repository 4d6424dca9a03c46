#pragma once

#include <string>
#include <vector>

#include "engine/async/Future.h"
#include "engine/base/Callback.h"
#include "engine/platform/Device.h"
#include "game/Prelude.h"

/// The SDK layer's web requests. Each answers once on the main thread, to its callback and by its future, and never
/// throws. Time-outs are seconds.
namespace game::NetworkService {

struct Result {
    /// Empty after any failure.
    std::string Text;
    /// Empty after success.
    std::string Error;
    /// 0 when no answer came.
    int Status = 0;
};

/// The body, and the error.
using Answer = Callback<const std::string&, const std::string&>;
using Form = std::vector<std::pair<std::string, std::string>>;

/// A longer answer fails the request.
inline constexpr std::size_t DefaultMaxBytes = 64 << 20;

Future<Result> GetAsString(std::string url, double timeout, Answer callback = {},
                           std::size_t maxBytes = DefaultMaxBytes);
/// Answers with the redirect itself, not where it leads.
Future<Result> GetAsStringWithoutRedirects(std::string url, double timeout, std::size_t maxBytes = DefaultMaxBytes);
Future<Result> GetAsByteArray(std::string url, double timeout, Answer callback = {},
                              std::size_t maxBytes = DefaultMaxBytes);
Future<Result> Post(std::string url, double timeout, std::string json, Answer callback = {},
                    std::size_t maxBytes = DefaultMaxBytes);
/// Answers with the status and the body.
void Post(std::string url, double timeout, const Form& form, Callback<int, const std::string&> callback);
Future<Result> PostWithHeaders(std::string url, std::string body, double timeout);
/// Refused unless the address is https, because the password would travel in clear.
Future<Result> PatchAsync(std::string url, std::string username, std::string password, Answer callback = {});

Reachability InternetReachability();
int GetInternetReachabilityState();

} // namespace game::NetworkService
