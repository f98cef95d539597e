/*
 * Runs one libcurl transfer on its own thread. The worker configures an easy handle, drives it
 * through a multi handle until it ends or is cancelled, then records the outcome and sets done_
 * last. The callbacks run on that same thread and fill the body and the atomic counters. The
 * destructor raises the cancel flag, wakes the worker from its poll and joins it.
 */
#include "wuxlib/file/HttpDownload.h"

#include <curl/curl.h>

#include <memory>

namespace WUXLib {

namespace {
// These are long because curl_easy_setopt is variadic and reads a long for such options; an int
// could be misread.
constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 100;

// curl_global_init is not thread-safe: done once, before the first worker starts.
void InitCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}
}  // namespace

HttpDownload::HttpDownload(std::string url) : url_(std::move(url)) {
    InitCurlOnce();
    worker_ = std::thread([this] { Run(); });
}

HttpDownload::~HttpDownload() {
    // Set before the wake-up, so the woken loop sees it. If the worker has not published its
    // handle yet, the loop condition finds the flag instead.
    cancel_ = true;
    {
        // Run clears multi_ under this mutex before freeing the handle, so the wake-up cannot
        // reach a freed one.
        std::lock_guard<std::mutex> lock(multiMutex_);
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    if (worker_.joinable()) worker_.join();
}

float HttpDownload::progress() const {
    const long long total = total_.load();
    // 250 of 1000 bytes gives 0.25; libcurl reports a total of 0 until it knows the length.
    return total > 0 ? static_cast<float>(received_.load()) / static_cast<float>(total) : 0.0f;
}

size_t HttpDownload::OnData(char* data, size_t size, size_t count, void* self) {
    auto* download = static_cast<HttpDownload*>(self);
    const size_t bytes = size * count;
    if (download->cancel_) return 0;  // ends the transfer
    download->body_.insert(download->body_.end(), data, data + bytes);
    return bytes;
}

int HttpDownload::OnProgress(void* self, long long total, long long now, long long, long long) {
    auto* download = static_cast<HttpDownload*>(self);
    download->total_ = total;
    download->received_ = now;
    // A nonzero return makes libcurl abort, which also covers a cancel while no data is arriving.
    return download->cancel_ ? 1 : 0;
}

void HttpDownload::Run() {
    std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!easy || !multi) {
        connectionError_ = true;
        error_ = "cannot start a request";
        done_.store(true, std::memory_order_release);
        return;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Together with the next option: less than 1 byte per second for 30 seconds ends the transfer.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // Keeps libcurl from using signals for timeouts, which do not mix with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpDownload::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &HttpDownload::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    // Zero switches the progress callback on; libcurl leaves it off by default.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(multi.get(), e);
    {
        std::lock_guard<std::mutex> lock(multiMutex_);
        multi_ = multi.get();
    }
    int running = 1;
    CURLcode result = CURLE_OK;
    while (running && !cancel_) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
        // Sleeps until there is socket activity, a wake-up or the 100 ms limit; skipped once the
        // transfer has ended.
        if (running) curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int pending = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &pending))
        if (msg->msg == CURLMSG_DONE) result = msg->data.result;
    {
        std::lock_guard<std::mutex> lock(multiMutex_);
        multi_ = nullptr;
    }
    // libcurl wants the easy handle detached before either handle is cleaned up.
    curl_multi_remove_handle(multi.get(), e);
    // Tested first, because a cancelled loop can leave result at CURLE_OK.
    if (cancel_) {
        connectionError_ = true;
        error_ = "cancelled";
    } else if (result != CURLE_OK || running) {
        connectionError_ = true;
        error_ = errorText[0] ? errorText : curl_easy_strerror(result);
    } else {
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status_);
        // An HTTP error is still a completed transfer: a 404 sets the error text to "HTTP/1.1 404"
        // and keeps the body received.
        if (status_ >= 400) error_ = "HTTP/1.1 " + std::to_string(status_);
    }
    // Comes after the other writes: the release pairs with the acquire in isDone, making the
    // results visible to the owner.
    done_.store(true, std::memory_order_release);
}

}  // namespace WUXLib
