#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The outcome of one web request. A transfer that failed (no connection, time-out, body too large, bad URL)
// has Error set; an HTTP answer of any status, 404 included, has it empty.
struct WebResult {
    long Status = 0;                // HTTP status; 200 for a file read; 0 when no answer came
    std::vector<std::uint8_t> Body; // the response body, whatever the status
    std::string Error;              // why the transfer failed; empty when an answer came
    bool TimedOut = false;
    bool Cancelled = false;

    bool HasAnswer() const { return Error.empty() && !Cancelled; }
    // An answer with a 2xx status.
    bool Succeeded() const { return HasAnswer() && Status >= 200 && Status < 300; }
    std::string BodyText() const { return std::string(Body.begin(), Body.end()); }
};

} // namespace Engine
