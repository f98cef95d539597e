#pragma once
// One HTTP GET, run by libcurl on a worker thread of its own and read from the main thread by polling.
// Only http and https are spoken (redirects too, at most five); a connection that cannot be made within
// 15 s, or that delivers nothing for 30 s, fails. Destroying the download cancels it at once and waits for
// the worker to stop, so nothing it owns outlives it.
//
// Threads: the owner (the main thread) makes and destroys it and may call isDone and progress at any time;
// the results (connectionError, protocolError, succeeded, status, error, body) are written by the worker and
// may be read only once isDone is true, after which they no longer change. The worker itself calls nothing
// of it from outside.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace WUXLib {

class HttpDownload {
public:
    explicit HttpDownload(std::string url);
    ~HttpDownload();
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Bytes received over the announced length, 0 while the length is unknown.
    float progress() const;

    // After isDone: no answer at all (refused, unreachable, timed out, cancelled) ...
    bool connectionError() const { return connectionError_; }
    // ... or an answer with an HTTP error status (400 and up).
    bool protocolError() const { return status_ >= 400; }
    bool succeeded() const { return !connectionError_ && status_ >= 200 && status_ < 300; }
    long status() const { return status_; }
    const std::string& error() const { return error_; }
    const std::vector<uint8_t>& body() const { return body_; }

private:
    void Run();
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, long long total, long long now, long long, long long);

    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    std::atomic<long long> received_{0};
    std::atomic<long long> total_{0};
    void* multi_ = nullptr;  // the worker's multi handle, woken on cancel
    std::mutex multiMutex_;
    bool connectionError_ = false;
    long status_ = 0;
    std::string error_;
    std::vector<uint8_t> body_;
    std::thread worker_;
};

}  // namespace WUXLib
