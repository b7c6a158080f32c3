/*
 * Runs an HTTP GET as a coroutine that waits across frames until the request is done, then uses
 * ValidateResponse to choose between the success and failure hooks.
 */
#include "data/api/BaseAPIClient.h"

#include <memory>

#include "app/settings/GlobalParameter.h"
#include "app/util/KelUtil.h"
#include "engine/core/Runtime.h"
#include "engine/web/WebSystem.h"

namespace Shared::API {

double BaseAPIClient::_timeout() const {
    return GlobalParameter::TimeOutSeconds;
}

bool BaseAPIClient::ValidateResponse(const Engine::WebResult& response) const {
    // A body of exactly MaxBodyBytes still passes; one byte more fails.
    return response.HasAnswer() && response.Status == 200 && !response.Body.empty() &&
           response.Body.size() <= MaxBodyBytes();
}

Engine::Routine BaseAPIClient::Get(std::string url, SuccessCallback onSuccess, FailCallback onFail) {
    Engine::WebRequestOptions options;
    options.TimeoutSeconds = _timeout();
    options.MaxBodyBytes = MaxBodyBytes();
    auto request =
        Engine::Runtime::Current().GetSystem<Engine::WebSystem>().Get(KelUtil::GetTimeStampUrl(url), options);
    Engine::WebRequest* pending = request.get(); // kept alive by `request`
    co_await Engine::WaitUntil{[pending] { return pending->IsDone(); }};
    const Engine::WebResult& result = request->Result();
    if (ValidateResponse(result)) {
        // The virtual hook runs before the caller's callback, and either callback may be empty, as
        // when a derived class handles results in its hooks.
        OnSuccess(result);
        if (onSuccess)
            onSuccess(result);
    } else {
        OnError("");
        if (onFail)
            onFail();
    }
}

} // namespace Shared::API
