#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/System.h"
#include "engine/web/WebRequest.h"

namespace Engine {

// HTTP(S) and file GETs on libcurl's multi interface. Transfers advance in EarlyUpdate without ever waiting,
// so the frame loop keeps its pace; outcomes are delivered there, in the order transfers end. Reached through
// Runtime::Current().GetSystem<WebSystem>(). Only http, https and file URLs are fetched; redirects may lead
// to http and https only.
class WebSystem : public System {
public:
    WebSystem();
    ~WebSystem() override;

    // Starts a GET. onDone runs once, in a later frame, unless the request is cancelled first.
    WebRequestPtr Get(std::string url, WebRequestOptions options = {}, WebCallback onDone = {});
    // The same, awaited: the task ends with the outcome (failures included) or, when cancelled, with
    // OperationCanceledException.
    Task<WebResult> GetAsync(std::string url, WebRequestOptions options = {});
    // Requests started and not yet delivered.
    size_t ActiveCount() const { return _transfers.size(); }

    void EarlyUpdate() override;

private:
    struct Transfer;
    void Collect(std::vector<std::unique_ptr<Transfer>>& ended);

    void* _multi = nullptr; // CURLM*, owned
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace Engine
