#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// A static file host on 127.0.0.1 at an ephemeral port, answering from its own thread: GET /a/b serves the
// file a/b under the root folder (404 when missing or unsafe). Per-path overrides replace the answer's status
// and body and can hold it back for a while. Stopping wakes held answers, so a test never waits them out.
class LoopbackHost {
public:
    struct Answer {
        int Status = 200;
        std::optional<std::string> Body; // none: the file's content (or empty when there is no file)
        double DelaySeconds = 0.0;       // held this long before answering
    };

    explicit LoopbackHost(std::filesystem::path root = {});
    ~LoopbackHost();
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>/" and that followed by `path` (no leading slash needed).
    std::string BaseUrl() const;
    std::string Url(std::string_view path) const;

    // Overrides are keyed by the path without its query ("master/prd/version.json.encrypted.zip").
    void SetAnswer(std::string_view path, Answer answer);
    void ClearAnswers();
    // Requests seen for a path (query ignored), and every request target as received, query included.
    int RequestCount(std::string_view path) const;
    std::vector<std::string> Targets() const;

    // Closes the port; later connections are refused.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace TestSupport
