#pragma once
// A file operation running on a worker thread, polled from the main thread (once per frame by whoever
// waits on it). Dropping the task waits for the operation to finish.
#include <chrono>
#include <future>
#include <utility>

namespace WUXLib {

template <class T>
class FileTask {
public:
    explicit FileTask(std::future<T> future) : future_(std::move(future)) {}
    bool IsCompleted() const {
        return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Waits for the result when not completed yet.
    const T& Result() const { return future_.get(); }

private:
    std::shared_future<T> future_;
};

}  // namespace WUXLib
