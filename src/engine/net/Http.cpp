#include "engine/net/Http.h"

#include <list>
#include <stdexcept>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/net/TransferThread.h"

namespace engine {
namespace {

struct Pending {
    Owner Sender;
    std::shared_ptr<Transfer> Work;
    Http::Progress OnProgress;
    Promise<HttpResponse> Answer;
    std::int64_t Reported = 0;

    /// True when there is nothing more to tell.
    bool Report() {
        if (!Sender) {
            Work->Canceled = true;
            return true;
        }
        const bool done = Work->Done;
        if (const std::int64_t received = Work->Received; std::exchange(Reported, received) != received)
            Guarded([&] { OnProgress(received, Work->Expected); });
        if (done && Sender)
            Answer.Resolve(std::move(Work->Response));
        return done;
    }
};

struct Requests {
    /// Started by the first request, so a game that stays offline never pays for it.
    std::optional<TransferThread> Thread;
    std::list<Pending> Open;
};

} // namespace

Future<HttpResponse> Http::Send(Owner owner, HttpRequest request, Progress onProgress) {
    auto& requests = Global<Requests>();
    const auto transfer = std::make_shared<Transfer>(std::move(request));
    try {
        if (!requests.Thread)
            requests.Thread.emplace();
        requests.Thread->Add(transfer);
    } catch (const std::runtime_error& failure) {
        // Without the web library every request fails as if no network could be reached.
        transfer->Response.Error = failure.what();
        transfer->Done = true;
    }
    requests.Open.push_back({owner, transfer, onProgress});
    return requests.Open.back().Answer.GetFuture();
}

bool Http::IsBusy() {
    return !Global<Requests>().Open.empty();
}

void Http::Deliver() {
    auto& open = Global<Requests>().Open;
    auto pending = open.begin();
    // An answer may lead to new requests; those wait for the next frame.
    for (std::size_t left = open.size(); left > 0; --left)
        pending = pending->Report() ? open.erase(pending) : std::next(pending);
}

} // namespace engine
