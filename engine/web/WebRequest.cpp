/*
 * Takes a request to one final outcome, by completion, cancel or shutdown. _done fixes that
 * outcome, while _settled, set later, allows it to reach the task. A request cancelled between
 * frames is thus done at once, yet its task ends only when Complete runs.
 */
#include "engine/web/WebRequest.h"

#include <utility>

namespace Engine {

WebRequest::WebRequest(Key, std::string url, WebRequestOptions options, WebCallback callback)
    : _url(std::move(url)), _options(std::move(options)), _callback(std::move(callback)) {}

void WebRequest::Cancel() {
    if (_done)
        return;
    _done = true;
    _callback = nullptr;
    _result = WebResult{};
    _result.Cancelled = true;
    _result.Error = "cancelled";
}

void WebRequest::Complete(WebResult result) {
    _registration.Dispose();
    if (!_done && OwnerGone())
        Cancel();
    if (!_done) {
        _done = true;
        _result = std::move(result);
    }
    _settled = true;
    // The request may be dropped by its own callback.
    auto callback = std::exchange(_callback, nullptr);
    if (callback && !_result.Cancelled)
        callback(_result);
    SettleTask();
}

void WebRequest::SettleTask() {
    if (!_completion || !_settled)
        return;
    if (_result.Cancelled)
        _completion->TrySetCanceled();
    else
        _completion->TrySetResult(_result);
}

void WebRequest::Abandon() {
    _registration.Dispose();
    Cancel();
    _settled = true;
    _completion.reset();
}

Task<WebResult> WebRequest::AsTask() {
    if (!_completion)
        _completion = std::make_unique<TaskCompletionSource<WebResult>>();
    auto task = _completion->GetTask();
    // A task asked for after the request has settled is ended here at once; otherwise Complete
    // ends it later.
    SettleTask();
    return task;
}

} // namespace Engine
