/*
 * Runs GETs on one libcurl multi handle, which the frame loop drives. Get pairs a request with a
 * Transfer that holds the easy handle, the growing body and the error text. Each EarlyUpdate has
 * Collect advance the transfers and move the ended, refused, cancelled and ownerless ones out of
 * the list. It then turns each into a WebResult, destroys the transfer and passes the result to
 * WebRequest::Complete, which runs the callback and ends the task.
 */
#include "engine/web/WebSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <strings.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

void EnsureCurlInitialised() {
    // Once per process, never per request: curl_global_init is not cheap and not thread-safe to repeat.
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            Log::Error("web: libcurl could not be initialised");
    });
}

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

} // namespace

struct WebSystem::Transfer {
    WebRequestPtr Request;
    CURL* Easy = nullptr;
    CURLM* Multi = nullptr; // set while Easy is added to it
    std::vector<std::uint8_t> Body;
    std::size_t Cap = 0;
    bool OverCap = false;
    bool Ended = false;
    CURLcode Code = CURLE_OK;
    std::string SetupError; // refused before it started; reported like any failure, in a later frame
    char ErrorText[CURL_ERROR_SIZE] = {};

    // The easy handle has to leave the multi handle before it is cleaned up. Multi is null when
    // Setup failed early, and then there is nothing to remove.
    ~Transfer() {
        if (Multi)
            curl_multi_remove_handle(Multi, Easy);
        if (Easy)
            curl_easy_cleanup(Easy);
    }

    static size_t WriteBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // The cap itself is still allowed: with Cap 100 and 90 bytes held, a chunk of 10 is kept
        // and one of 11 ends the transfer. A Cap of 0 turns the check off.
        if (self->Cap && self->Body.size() + n > self->Cap) {
            self->OverCap = true;
            return 0; // anything short of n ends the transfer
        }
        self->Body.insert(self->Body.end(), data, data + n);
        return n;
    }

    void Setup(CURLM* multi, const std::string& url, const WebRequestOptions& options) {
        Easy = curl_easy_init();
        if (!Easy) {
            SetupError = "could not make a transfer";
            return;
        }
        Cap = options.MaxBodyBytes;
        curl_easy_setopt(Easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A redirect may not use the file scheme, so an answer from the network cannot lead to a
        // local file.
        curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(Easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(Easy, CURLOPT_ERRORBUFFER, ErrorText);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::WriteBody);
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
        // libcurl keeps this raw pointer and the one to ErrorText, so a Transfer must stay at one
        // address until its handle is cleaned up. The list holds it by unique_ptr, so growth of
        // the vector does not move it.
        curl_easy_setopt(Easy, CURLOPT_PRIVATE, this);
        // Rounding up keeps a tiny limit alive: 0.0004 s becomes 1 ms, not 0, which libcurl takes
        // as no limit.
        if (options.TimeoutSeconds > 0 && std::isfinite(options.TimeoutSeconds))
            curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(std::max(1.0, std::ceil(options.TimeoutSeconds * 1000.0))));
        // This refuses a body whose announced length is too large before it is read; WriteBody
        // catches those that announce no length.
        if (Cap)
            curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Cap));
        if (curl_multi_add_handle(multi, Easy) != CURLM_OK) {
            SetupError = "could not start the transfer";
            return;
        }
        Multi = multi;
    }

    WebResult Outcome() {
        WebResult result;
        // This comes first because Easy can be null after a failed Setup.
        if (!SetupError.empty()) {
            result.Error = SetupError;
            return result;
        }
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &result.Status);
        if (Code == CURLE_OK) {
            const char* scheme = nullptr;
            curl_easy_getinfo(Easy, CURLINFO_SCHEME, &scheme);
            if (scheme && strcasecmp(scheme, "file") == 0)
                result.Status = 200; // a file that could be read is an answer like any other
            // The body is moved out, so Outcome can give it only once.
            result.Body = std::move(Body);
            return result;
        }
        result.TimedOut = Code == CURLE_OPERATION_TIMEDOUT;
        // OverCap is checked because a stop by WriteBody reaches Code as a plain write error,
        // which would hide the real cause.
        if (OverCap || Code == CURLE_FILESIZE_EXCEEDED)
            result.Error = "body larger than " + std::to_string(Cap) + " bytes";
        else
            result.Error = ErrorText[0] ? ErrorText : curl_easy_strerror(Code);
        return result;
    }
};

WebSystem::WebSystem() {
    EnsureCurlInitialised();
    _multi = curl_multi_init();
    if (!_multi)
        Log::Error("web: no transfer handle; every request will fail");
}

WebSystem::~WebSystem() {
    // Requests may outlive the system in their callers' hands, so each is abandoned first. The
    // transfers must then go before the multi handle, since their destructors still use it.
    for (auto& t : _transfers)
        t->Request->Abandon();
    _transfers.clear();
    if (_multi)
        curl_multi_cleanup(Multi(_multi));
}

WebRequestPtr WebSystem::Get(std::string url, WebRequestOptions options, WebCallback onDone) {
    auto request = std::make_shared<WebRequest>(WebRequest::Key{}, std::move(url), std::move(options),
                                                std::move(onDone));
    auto transfer = std::make_unique<Transfer>();
    transfer->Request = request;
    if (_multi)
        transfer->Setup(Multi(_multi), request->Url(), request->Options());
    else
        transfer->SetupError = "web requests are unavailable";
    // The token only flags the request; the transfer is torn down in the next EarlyUpdate.
    request->_registration =
        request->Options().Cancellation.Register([weak = std::weak_ptr<WebRequest>(request)] {
            if (auto r = weak.lock())
                r->Cancel();
        });
    // A transfer that failed in Setup is listed too, so its error is delivered by EarlyUpdate and
    // not inside this call.
    _transfers.push_back(std::move(transfer));
    return request;
}

Task<WebResult> WebSystem::GetAsync(std::string url, WebRequestOptions options) {
    // The returned pointer is dropped here; the transfer's own pointer keeps the request alive
    // until delivery.
    return Get(std::move(url), std::move(options))->AsTask();
}

void WebSystem::Collect(std::vector<std::unique_ptr<Transfer>>& ended) {
    if (_multi) {
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(_multi), &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (t) {
                // The result is copied now because the message is no longer valid once its handle
                // leaves the multi handle.
                t->Ended = true;
                t->Code = msg->data.result;
            }
        }
    }
    for (auto& t : _transfers) {
        const auto& r = *t->Request;
        // Cancelled and ownerless requests are taken while their transfer may still be running;
        // destroying it is what stops it. Moving leaves a null entry, which the erase below
        // removes without changing the order of the rest.
        if (t->Ended || !t->SetupError.empty() || r.IsDone() || r.OwnerGone())
            ended.push_back(std::move(t));
    }
    std::erase(_transfers, nullptr);
}

void WebSystem::EarlyUpdate() {
    if (_transfers.empty())
        return;
    std::vector<std::unique_ptr<Transfer>> ended;
    Collect(ended);
    // Callbacks and resumed tasks may start requests: those join _transfers, which is no longer walked.
    for (auto& t : ended) {
        WebRequestPtr request = t->Request;
        // A request that is done by now was cancelled, and Complete ignores the result passed for
        // it, so an empty one will do.
        WebResult result = request->IsDone() ? WebResult{} : t->Outcome();
        t.reset(); // the transfer is gone before anyone hears of it
        request->Complete(std::move(result));
    }
}

} // namespace Engine
