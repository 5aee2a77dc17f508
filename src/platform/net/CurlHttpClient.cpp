/*
 * Runs HTTP GET requests side by side on one libcurl multi handle without blocking. StartTransfer
 * checks the address, sets up an easy handle and files its Transfer under the request id;
 * PumpTransfers moves all of them forward and reports those that ended through Finish. AppendBody
 * collects the bytes in between, up to the size limit. AbortTransfer and the destructor drop
 * transfers without calling Finish. The transfers map owns each easy handle's data, so a handle
 * must be cleaned up before its entry is erased.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

#include "platform/core/Log.h"

namespace Quorvel::Engine {

namespace {

// libcurl's own limit is only a safety net for a socket that never closes;
// the real time-out is the frame-clock one in HttpClient::Poll.
constexpr long kSafetyMarginMs = 60'000;

CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

}  // namespace

// What libcurl needs while a request runs. It keeps raw pointers to this object and to errorText,
// so a Transfer lives on the heap and must not move until its easy handle is gone.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so body never grows past maxBody; an answer of exactly maxBody
    // bytes still passes.
    if (transfer->body.size() + bytes > transfer->maxBody) {
        // Returning less than given makes libcurl end the transfer.
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

}  // namespace

// Judges only the address given, not later redirects, which StartTransfer limits separately. The
// reason is written on refusal alone, and why may be null.
bool CurlHttpClient::Allows(const std::string& url, const Options& options, std::string* why) {
    if (StartsWith(url, "https://")) return true;
    if (options.AllowLoopbackHttp) {
        for (std::string_view loopback : {"http://127.0.0.1:", "http://127.0.0.1/",
                                          "http://localhost:", "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
            if (StartsWith(url, loopback)) return true;
        }
    }
    if (why) *why = "refused: only https:// addresses are fetched";
    return false;
}

// Runs once per process however many clients are made. A failure is logged and not tried again.
void CurlHttpClient::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (result != CURLE_OK) Log::Error("Http", "libcurl initialisation failed: {}", curl_easy_strerror(result));
    });
}

CurlHttpClient::CurlHttpClient(ClockFunction clock) : CurlHttpClient(std::move(clock), Options{}) {}

CurlHttpClient::CurlHttpClient(ClockFunction clock, Options options) : HttpClient(std::move(clock)), options(options) {
    GlobalInit();
    multi = curl_multi_init();
    if (!multi) Log::Error("Http", "libcurl multi handle could not be created; every request will fail");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [id, transfer] : transfers) {
        // libcurl wants each easy handle taken out of the multi handle before it is cleaned up,
        // and the multi handle cleaned up last.
        curl_multi_remove_handle(Multi(multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    transfers.clear();
    if (multi) curl_multi_cleanup(Multi(multi));
}

// A request that cannot start is reported through Finish before this returns, and nothing is left
// in transfers for it.
void CurlHttpClient::StartTransfer(std::uint64_t id, const std::string& url, double timeoutSeconds) {
    std::string refused;
    if (!Allows(url, options, &refused)) {
        Finish(id, HttpResponse{0, {}, fmt::format("GET {}: {}", url, refused), false});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->maxBody = options.MaxBodyBytes;
    transfer->easy = multi ? curl_easy_init() : nullptr;
    if (!transfer->easy) {
        Finish(id, HttpResponse{0, {}, fmt::format("GET {}: cannot create a transfer", url), false});
        return;
    }
    CURL* easy = transfer->easy;
    // A time-out of 10 seconds gives 10000 + 60000 = 70000 ms here, well behind the frame-clock
    // one.
    const long safetyMs = static_cast<long>(timeoutSeconds * 1000.0) + kSafetyMarginMs;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.AllowLoopbackHttp ? "https,http" : "https");
    // Redirects may lead to https only, even when plain http is allowed for the first address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // This can refuse an answer by its declared length before the body arrives; AppendBody counts
    // the bytes that really come in.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBodyBytes));
    // No signals: the resolver may run on its own thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, safetyMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, safetyMs);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quorvel");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // The id travels in the handle's private pointer, so that PumpTransfers can find the map entry
    // again.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));

    const CURLMcode added = curl_multi_add_handle(Multi(multi), easy);
    if (added != CURLM_OK) {
        // The handle never joined the multi handle, so it is cleaned up without being removed
        // first.
        curl_easy_cleanup(easy);
        Finish(id, HttpResponse{0, {}, fmt::format("GET {}: {}", url, curl_multi_strerror(added)), false});
        return;
    }
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl stay
    // valid.
    transfers.emplace(id, std::move(transfer));
}

void CurlHttpClient::AbortTransfer(std::uint64_t id) {
    auto it = transfers.find(id);
    if (it == transfers.end()) return;
    curl_multi_remove_handle(Multi(multi), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    transfers.erase(it);
}

void CurlHttpClient::PumpTransfers() {
    if (!multi || transfers.empty()) return;
    int running = 0;
    // Does whatever work is possible right now and returns without waiting for the network.
    const CURLMcode performed = curl_multi_perform(Multi(multi), &running);
    if (performed != CURLM_OK) Log::Warning("Http", "curl_multi_perform: {}", curl_multi_strerror(performed));

    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message belongs to libcurl and is invalid once its handle is removed, so the handle
        // and result are copied out first.
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        void* privateData = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(privateData));
        auto it = transfers.find(id);
        if (it == transfers.end()) continue;

        Transfer& t = *it->second;
        HttpResponse response;
        // OK means the exchange completed, whatever the HTTP status: a 404 arrives here with its
        // status and body and no error text.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(t.body);
        } else {
            // Stopping in AppendBody shows up as a general write error, so the tooLarge flag is
            // what allows a clear message. Otherwise libcurl's detailed text is preferred, with
            // the generic one as fallback.
            const std::string detail =
                t.tooLarge || result == CURLE_FILESIZE_EXCEEDED
                    ? fmt::format("the answer is larger than the {} bytes accepted", options.MaxBodyBytes)
                    : (t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(result)));
            response.error = fmt::format("GET {}: {}", t.url, detail);
            response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        }
        // Finish comes last, when the handle and map entry are gone. t and it are dangling after
        // the erase, so only id and response are used from there on.
        curl_multi_remove_handle(Multi(multi), easy);
        curl_easy_cleanup(easy);
        transfers.erase(it);
        Finish(id, std::move(response));
    }
}

}  // namespace Quorvel::Engine
