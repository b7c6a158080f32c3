#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/web/WebResult.h"

namespace Shared::API {

// An HTTP client whose requests run as step sequences, polled by the frame loop.
class BaseAPIClient {
public:
    using SuccessCallback = std::function<void(const Engine::WebResult&)>;
    using FailCallback = std::function<void()>;

    virtual ~BaseAPIClient() = default;

    // Seconds before a request gives up.
    virtual double _timeout() const;
    // One GET with a time stamp against caches: OnSuccess then onSuccess, or OnError("") then onFail.
    virtual Engine::Routine Get(std::string url, SuccessCallback onSuccess, FailCallback onFail);
    // No HTTP or network error, status 200, a body that is not empty and not over the size limit.
    virtual bool ValidateResponse(const Engine::WebResult& response) const;
    virtual void OnSuccess(const Engine::WebResult& /*response*/) {}
    virtual void OnError(const std::string& /*message*/) {}
    virtual int MAX_RETRY_COUNT() const { return 3; }

protected:
    // The longest body accepted.
    virtual std::size_t MaxBodyBytes() const { return 64u << 20; }
};

} // namespace Shared::API
