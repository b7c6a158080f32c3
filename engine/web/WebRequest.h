#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Life.h"
#include "engine/web/WebResult.h"

namespace Engine {

struct WebRequestOptions {
    double TimeoutSeconds = 30.0;         // the whole transfer, wall-clock; 0 or less: no limit
    std::size_t MaxBodyBytes = 64u << 20; // a longer body fails the request; 0: no limit
    CancellationToken Cancellation;       // cancels the request when cancelled
    std::optional<LifeRef> Owner;         // when given: cancelled once the owner has gone
};

using WebCallback = std::function<void(const WebResult&)>;

// One GET, made by WebSystem::Get. Poll it (IsDone, Result), await it (AsTask) or give it a callback; the
// outcome arrives in a frame's EarlyUpdate, never inside the call that started it. A cancelled request (by
// Cancel, its token or its owner going) is done at once with Cancelled set; its callback never runs and a
// task awaiting it ends with OperationCanceledException in the next frame.
class WebRequest {
    struct Key {}; // only the web system makes requests

public:
    WebRequest(Key, std::string url, WebRequestOptions options, WebCallback callback);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return _url; }
    const WebRequestOptions& Options() const { return _options; }
    bool IsDone() const { return _done; }
    // The outcome; meaningful once IsDone().
    const WebResult& Result() const { return _result; }
    bool IsCancelled() const { return _result.Cancelled; }
    void Cancel();
    // A task for the outcome; only one task of a request may be awaited.
    Task<WebResult> AsTask();

private:
    friend class WebSystem;
    bool OwnerGone() const { return _options.Owner && !IsAlive(*_options.Owner); }
    // The system's side: the transfer has ended (or was torn down after a cancel).
    void Complete(WebResult result);
    void SettleTask();
    // The engine is shutting down: cancelled, and whatever awaits it is dropped with it.
    void Abandon();

    std::string _url;
    WebRequestOptions _options;
    WebCallback _callback;
    WebResult _result;
    bool _done = false;
    bool _settled = false; // the outcome has been handed to the callback and the task
    CancellationRegistration _registration;
    std::unique_ptr<TaskCompletionSource<WebResult>> _completion;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

} // namespace Engine
