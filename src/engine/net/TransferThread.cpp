/*
 * Carries out web requests on one thread, which drives a libcurl multi handle. Add queues a
 * transfer and wakes the thread; Run wraps it in an Exchange, which sets up an easy handle,
 * gathers the answer in Receive and closes with Finish or Fail. The Transfer is shared with the
 * main thread, which watches Done and Received and may set Canceled. Done is therefore set last,
 * when the response is complete. Apart from the wakeups, the multi handle is used by the running
 * thread alone until that has been joined.
 */
#include "engine/net/TransferThread.h"

#include <list>

#include "engine/base/Numeric.h"
#include "engine/net/Curl.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr const char* WebProtocols = "http,https";
// Beyond this libcurl gives up, and Finish reports its error.
constexpr long MaxRedirects = 10;
/// How soon a cancelled transfer lets go of its connection.
constexpr int BusyPollMilliseconds = 200;
// An hour; multi_wakeup cuts the wait short when there is something to do.
constexpr int IdlePollMilliseconds = 3'600'000;

bool BreaksHeader(std::string_view text) {
    // The length is given because the text contains a zero byte, which would otherwise end it. A
    // line break would begin another header, and a zero would cut the line short in c_str.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

/// A transfer in libcurl's hands.
class Exchange {
public:
    Exchange(const Curl& curl, CURLM* multi, std::shared_ptr<Transfer> transfer)
        : _curl(curl), _multi(multi), _transfer(std::move(transfer)) {
        // A failure here marks the transfer as done without any exchange of data, and Run drops it
        // in the same pass. If easy_init gave no handle, Configure fails too.
        if (!IsWebAddress(_transfer->Request.Url))
            Fail("Not an http or https address");
        else if (!CollectHeaders())
            Fail("A header holds a line break");
        else if (!Configure() || _curl.multi_add_handle(_multi, _easy) != CURLM_OK)
            Fail("The request could not be set up");
    }
    // The easy handle keeps the address of this object, so it must stay where it is; Run holds
    // exchanges in a list for that reason.
    Exchange(const Exchange&) = delete;
    ~Exchange() {
        // The handle leaves the multi handle before it is cleaned up, and the headers go last, as
        // libcurl uses the list without copying it.
        _curl.multi_remove_handle(_multi, _easy);
        _curl.easy_cleanup(_easy);
        _curl.slist_free_all(_headers);
    }

    static Exchange& Of(const Curl& curl, CURL* easy) {
        void* exchange = nullptr;
        curl.easy_getinfo(easy, CURLINFO_PRIVATE, &exchange);
        return *static_cast<Exchange*>(exchange);
    }

    bool IsOver() const { return _transfer->Done || _transfer->Canceled; }

    void Finish(CURLcode result) {
        HttpResponse& response = _transfer->Response;
        long status = 0;
        // Stays null unless the answer was a redirect that was not followed.
        const char* location = nullptr;
        _curl.easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _curl.easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &location);
        response.Status = static_cast<int>(status);
        response.Location = location ? location : "";
        response.TimedOut = result == CURLE_OPERATION_TIMEDOUT;
        // An error status such as 404 still counts as CURLE_OK here, so its body is kept and Error
        // stays empty. Fail sets Done itself, which is why the other fields are filled in first.
        if (result != CURLE_OK)
            Fail(result == CURLE_WRITE_ERROR ? "The answer is too long" : _curl.easy_strerror(result));
        _transfer->Done = true;
    }

private:
    void Fail(const char* reason) {
        _transfer->Response.Body.clear();
        _transfer->Response.Error = reason;
        _transfer->Done = true;
    }

    template <class Value>
    bool Set(CURLoption option, Value value) {
        return _curl.easy_setopt(_easy, option, value) == CURLE_OK;
    }

    bool CollectHeaders() {
        // A copy, so that the content type can join the list while the request stays as it was
        // sent.
        auto headers = _transfer->Request.Headers;
        if (!_transfer->Request.ContentType.empty())
            headers.emplace_back("Content-Type", _transfer->Request.ContentType);
        for (const auto& [name, value] : headers) {
            const std::string line = name + ": " + value;
            if (BreaksHeader(line))
                return false;
            _headers = _curl.slist_append(_headers, line.c_str());
        }
        return true;
    }

    bool Configure() {
        const HttpRequest& request = _transfer->Request;
        Set(CURLOPT_PRIVATE, this);
        // Keeps libcurl from using signals for its timeouts, which do not go well with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HTTPHEADER, _headers);
        Set(CURLOPT_FOLLOWLOCATION, long{request.FollowRedirects});
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // A 0 would mean libcurl's own default here, and would switch off the stall check below.
        Set(CURLOPT_CONNECTTIMEOUT, long{std::max(1, request.ConnectSeconds)});
        // Rounded up, so that a tiny limit such as 0.0004 seconds becomes 1 ms and not 0, which
        // means no limit.
        Set(CURLOPT_TIMEOUT_MS, long{std::max(0, CeilToInt(request.TimeoutSeconds * 1000))});
        Set(CURLOPT_LOW_SPEED_LIMIT, long{std::max(1, request.LeastBytesPerSecond)});
        Set(CURLOPT_LOW_SPEED_TIME, long{std::max(1, request.StallSeconds)});
        if (request.Method != HttpMethod::Get) {
            // With its size given, the body may contain zero bytes. libcurl does not copy it; the
            // shared Transfer keeps it alive. These options also make the request a POST, so a
            // PATCH only has to change the word.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
        }
        if (request.Method == HttpMethod::Patch)
            Set(CURLOPT_CUSTOMREQUEST, "PATCH");
        if (!request.User.empty()) {
            Set(CURLOPT_USERNAME, request.User.c_str());
            Set(CURLOPT_PASSWORD, request.Password.c_str());
        }
        // These results are checked, so a libcurl that does not know the protocol options fails
        // the request instead of running it without the limit.
        return Set(CURLOPT_URL, request.Url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, WebProtocols) &&
               Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        const auto& exchange = *static_cast<Exchange*>(self);
        Transfer& transfer = *exchange._transfer;
        std::string& body = transfer.Response.Body;
        // Taking less than was offered makes libcurl stop with CURLE_WRITE_ERROR. With a limit of
        // 100 and 90 bytes held, 10 more fit and 11 are refused whole. The body never exceeds the
        // limit, so the subtraction cannot wrap.
        if (count > transfer.Request.MaxBytes - body.size())
            return 0;
        body.append(bytes, count);
        long status = 0;
        exchange._curl.easy_getinfo(exchange._easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status >= 300)
            return count;
        curl_off_t expected = 0;
        exchange._curl.easy_getinfo(exchange._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // An unknown length arrives as -1 and becomes 0. Expected is written before Received,
        // since a change in Received is what makes the main thread report both.
        transfer.Expected = std::max<std::int64_t>(expected, 0);
        transfer.Received = static_cast<std::int64_t>(body.size());
        return count;
    }

    const Curl& _curl;
    CURLM* _multi;
    std::shared_ptr<Transfer> _transfer;
    // Needs _curl, which is declared above it and so is initialised first.
    CURL* _easy = _curl.easy_init();
    curl_slist* _headers = nullptr;
};

} // namespace

TransferThread::TransferThread() : _curl(LoadCurl()) {
    _multi = _curl.multi_init();
    // Started last, as Run uses the multi handle at once.
    _thread = std::thread(&TransferThread::Run, this);
}

TransferThread::~TransferThread() {
    // Set before the wakeup, or the thread could look too early and go back to sleep. Run destroys
    // its exchanges before the join returns, while the multi handle still exists.
    _stopping = true;
    _curl.multi_wakeup(_multi);
    _thread.join();
    _curl.multi_cleanup(_multi);
}

void TransferThread::Add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(_mutex);
    _new.push_back(std::move(transfer));
    _curl.multi_wakeup(_multi);
}

std::vector<std::shared_ptr<Transfer>> TransferThread::TakeNew() {
    const std::lock_guard lock(_mutex);
    // Takes the whole queue at once, so the lock is not held while the exchanges are set up.
    return std::exchange(_new, {});
}

void TransferThread::Run() {
    std::list<Exchange> exchanges;
    while (!_stopping) {
        for (auto& transfer : TakeNew())
            exchanges.emplace_back(_curl, _multi, std::move(transfer));
        int count = 0;
        _curl.multi_perform(_multi, &count);
        while (const CURLMsg* message = _curl.multi_info_read(_multi, &count))
            if (message->msg == CURLMSG_DONE)
                Exchange::Of(_curl, message->easy_handle).Finish(message->data.result);
        // Only after the messages are read, as removing a handle makes its message invalid.
        // Cancelled transfers go here too, without being marked done.
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
        // A wakeup that comes before the poll makes it return at once, so a transfer added since
        // TakeNew does not have to wait.
        _curl.multi_poll(_multi, nullptr, 0, exchanges.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
    }
}

} // namespace engine
