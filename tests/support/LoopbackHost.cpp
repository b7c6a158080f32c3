/*
 * Serves a folder over HTTP on the local machine, lets a test replace the answer for a path and
 * records what was asked for. Requests run in Handle on the server's threads while the test calls
 * the public methods, so one mutex guards the answers, counts, targets and the stopping flag. The
 * constructor returns with the server running, and Stop ends delayed answers before joining the
 * thread.
 */
#include "tests/support/LoopbackHost.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/resources/Resources.h"

namespace TestSupport {

namespace {

// Drops every leading slash, so "a/b", "/a/b" and "//a/b" share one answer and one count.
std::string Key(std::string_view path) {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    return std::string(path);
}

// Empty optional means no readable file; an empty file gives an empty string and is still served
// with 200.
std::optional<std::string> ReadFile(const std::filesystem::path& root, const std::string& relative) {
    if (root.empty() || !Engine::Resources::IsSafePath(relative))
        return std::nullopt;
    std::ifstream in(root / relative, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

struct LoopbackHost::Impl {
    std::filesystem::path Root;
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;
    mutable std::mutex Mutex;
    std::condition_variable Wake;
    bool Stopping = false;
    std::map<std::string, Answer> Answers;
    std::map<std::string, int> Counts;
    std::vector<std::string> Targets;

    void Handle(const httplib::Request& req, httplib::Response& res) {
        const std::string path = Key(req.path);
        std::optional<Answer> answer;
        {
            // Recorded before any delay, so a request still being held is already counted. The
            // answer is copied, so changing it meanwhile does not affect this request.
            std::lock_guard lock(Mutex);
            ++Counts[path];
            Targets.push_back(req.target);
            if (auto it = Answers.find(path); it != Answers.end())
                answer = it->second;
        }
        if (answer && answer->DelaySeconds > 0) {
            std::unique_lock lock(Mutex);
            // The wait releases the mutex, so other requests and the test can go on. Stopping cuts
            // it short.
            Wake.wait_for(lock, std::chrono::duration<double>(answer->DelaySeconds),
                          [this] { return Stopping; });
            if (Stopping)
                return;
        }
        auto file = ReadFile(Root, path);
        if (answer) {
            res.status = answer->Status;
            // An answer without a body changes the status only: 503 for an existing file still
            // sends that file's bytes, and a missing file gives an empty body.
            res.set_content(answer->Body ? *answer->Body : file.value_or(""), "application/octet-stream");
        } else if (file) {
            res.status = 200;
            res.set_content(*file, "application/octet-stream");
        } else {
            res.status = 404;
            res.set_content("not found", "text/plain");
        }
    }

    void Stop() {
        {
            std::lock_guard lock(Mutex);
            // A second call, such as the destructor's after an explicit Stop, ends here.
            if (Stopping)
                return;
            Stopping = true;
        }
        // Delayed handlers must wake before the join, or it would wait out their delays.
        Wake.notify_all();
        Server.stop();
        if (Thread.joinable())
            Thread.join();
    }
};

LoopbackHost::LoopbackHost(std::filesystem::path root) : _impl(std::make_unique<Impl>()) {
    _impl->Root = std::move(root);
    // One answer per connection: a client that keeps its connection open never delays Stop.
    _impl->Server.set_keep_alive_max_count(1);
    _impl->Server.Get(".*", [impl = _impl.get()](const httplib::Request& req, httplib::Response& res) {
        impl->Handle(req, res);
    });
    // Binding here rather than on the thread means the port is known before anyone asks for a URL.
    _impl->Port = _impl->Server.bind_to_any_port("127.0.0.1");
    if (_impl->Port <= 0)
        throw std::runtime_error("loopback host: no port to bind");
    _impl->Thread = std::thread([impl = _impl.get()] { impl->Server.listen_after_bind(); });
    // Waits for the listen loop, so that an early Stop cannot come before there is a running
    // server to stop.
    while (!_impl->Server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHost::~LoopbackHost() {
    _impl->Stop();
}

int LoopbackHost::Port() const {
    return _impl->Port;
}

std::string LoopbackHost::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_impl->Port) + "/";
}

std::string LoopbackHost::Url(std::string_view path) const {
    return BaseUrl() + Key(path);
}

void LoopbackHost::SetAnswer(std::string_view path, Answer answer) {
    std::lock_guard lock(_impl->Mutex);
    _impl->Answers[Key(path)] = std::move(answer);
}

void LoopbackHost::ClearAnswers() {
    std::lock_guard lock(_impl->Mutex);
    _impl->Answers.clear();
}

int LoopbackHost::RequestCount(std::string_view path) const {
    std::lock_guard lock(_impl->Mutex);
    auto it = _impl->Counts.find(Key(path));
    return it == _impl->Counts.end() ? 0 : it->second;
}

std::vector<std::string> LoopbackHost::Targets() const {
    // Returns a copy made under the lock, so the caller can walk it while requests keep arriving.
    std::lock_guard lock(_impl->Mutex);
    return _impl->Targets;
}

void LoopbackHost::Stop() {
    _impl->Stop();
}

} // namespace TestSupport
