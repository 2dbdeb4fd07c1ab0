/*
 * Runs HTTP requests side by side on the caller's thread through one curl multi handle. start adds
 * a Transfer and sends it off, and poll moves the data along and hands out what has finished.
 * waitForActivity only sleeps until there is something to do, so poll must follow it. A Transfer
 * belongs to the multi handle for its whole life; destroying it is what cancels a request,
 * finished or not.
 */
#include "platform/net/CurlTransport.h"

#include <algorithm>
#include <curl/curl.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace vespry {

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long CONNECT_TIMEOUT_SECONDS = 60;
constexpr long MAX_CONNECTIONS_PER_HOST = 4;
constexpr const char* WEB_PROTOCOLS = "http,https";

/// A proxy can't reach a server on this machine.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    // A URL that can't be parsed counts as not local; the transfer itself then reports what is
    // wrong with it.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return false;
    // curl allocated the host, so it is copied and given back. It comes without the port, and an
    // IPv6 address keeps its brackets.
    const std::string name = host;
    curl_free(host);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

} // namespace

/// One request, for as long as it is in the multi handle.
class CurlTransport::Transfer {
public:
    Transfer(CURLM* multi, HttpRequestId id, const HttpRequest& request)
        : mMulti(multi), mEasy(curl_easy_init()), mId(id) {
        if (!mEasy)
            throw std::runtime_error("can't start an HTTP request");
        // curl copies string options, so the temporary URL may go at the end of the line.
        curl_easy_setopt(mEasy, CURLOPT_URL, request.fullUrl().c_str());
        curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
        // Redirects are limited separately; without this, a server could lead the request to
        // another protocol that curl allows.
        curl_easy_setopt(mEasy, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
        curl_easy_setopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(mEasy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(mEasy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(mEasy, CURLOPT_USERAGENT, "Vespry");
        curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // curl keeps this address, so a Transfer must stay where it is. It can't be copied, and
        // mTransfers holds pointers, so the vector may grow.
        curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, &mBody);
        if (isLoopback(request.url))
            curl_easy_setopt(mEasy, CURLOPT_PROXY, "");
        // Setting the fields also makes the request a POST. The copying option is needed because
        // the query string is a temporary.
        if (request.method == HttpMethod::Post)
            curl_easy_setopt(mEasy, CURLOPT_COPYPOSTFIELDS, Url::writeQuery(request.variables).c_str());

        // Asking for permission to send a large body would cost a round trip.
        addHeader("Expect:");
        // "Name;" is curl's way to write a header with an empty value.
        for (const auto& [name, value] : request.headers)
            addHeader(value.empty() ? name + ";" : name + ": " + value);
        // Unlike strings, the header list is not copied; it must live until the handle is cleaned
        // up.
        curl_easy_setopt(mEasy, CURLOPT_HTTPHEADER, mHeaders);
        curl_multi_add_handle(mMulti, mEasy);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the headers go last
        // because it refers to them.
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_slist_free_all(mHeaders);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpRequestId id() const { return mId; }
    CURL* easy() const { return mEasy; }

    int status() const {
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    // An answer such as 404 is still CURLE_OK and comes back with its body. A failed transfer
    // drops what it received but keeps the status, which is 0 if no answer had begun. Moves the
    // body out, so it is for one call only.
    HttpResponse takeResponse(CURLcode result) {
        if (result == CURLE_OK)
            return HttpResponse::answer(status(), std::move(mBody));
        HttpResponse response = HttpResponse::failure(curl_easy_strerror(result));
        response.status = status();
        return response;
    }

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        // Any other number would make curl abort the transfer.
        return size * count;
    }

    void addHeader(const std::string& line) { mHeaders = curl_slist_append(mHeaders, line.c_str()); }

    CURLM* mMulti;
    CURL* mEasy;
    HttpRequestId mId;
    curl_slist* mHeaders = nullptr;
    std::string mBody;
};

CurlTransport::CurlTransport() {
    // Runs once per process, at the first transport. Later ones see the same result, including a
    // failure.
    static const CURLcode globalStart = curl_global_init(CURL_GLOBAL_DEFAULT);
    mMulti = globalStart == CURLE_OK ? curl_multi_init() : nullptr;
    if (!mMulti)
        throw std::runtime_error("can't start the HTTP client");
    // Requests that find no free connection to their host wait inside curl.
    curl_multi_setopt(mMulti, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
}

CurlTransport::~CurlTransport() {
    // The transfers take themselves out of the multi handle, so they must go while it still
    // exists.
    mTransfers.clear();
    curl_multi_cleanup(mMulti);
}

void CurlTransport::start(HttpRequestId id, const HttpRequest& request) {
    mTransfers.push_back(std::make_unique<Transfer>(mMulti, id, request));
    // Sent now rather than at the next poll, the answer can be here a frame sooner.
    int running = 0;
    // A request that finishes already here is not lost: its message waits in the multi handle for
    // poll.
    curl_multi_perform(mMulti, &running);
}

void CurlTransport::cancel(HttpRequestId id) {
    // An id that is unknown or already handed out by poll changes nothing.
    std::erase_if(mTransfers, [id](const auto& transfer) { return transfer->id() == id; });
}

int CurlTransport::statusSoFar(HttpRequestId id) const {
    const auto transfer = std::ranges::find(mTransfers, id, &Transfer::id);
    // Also 0 while no status line has arrived.
    return transfer == mTransfers.end() ? 0 : (*transfer)->status();
}

std::vector<HttpTransport::Finished> CurlTransport::poll() {
    int count = 0;
    curl_multi_perform(mMulti, &count);
    std::vector<Finished> finished;
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
        const auto transfer = std::ranges::find(mTransfers, message->easy_handle, &Transfer::easy);
        if (message->msg != CURLMSG_DONE || transfer == mTransfers.end())
            continue;
        // The message is read before the erase below, which destroys the handle it belongs to.
        // Results come in the order of finishing, not of starting.
        finished.push_back({(*transfer)->id(), (*transfer)->takeResponse(message->data.result)});
        mTransfers.erase(transfer);
    }
    return finished;
}

void CurlTransport::waitForActivity(std::chrono::milliseconds limit) {
    // Returns early when a connection has something to do, and waits out the limit even with no
    // transfers.
    curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

} // namespace vespry
