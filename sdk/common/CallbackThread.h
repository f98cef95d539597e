#pragma once
// A thread of its own that runs callbacks one at a time, in the order they were handed over: what a network
// plugin's delivery thread is to the game. Started on first use; Stop() joins it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sdk {

class CallbackThread {
public:
    explicit CallbackThread(std::string name);
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Any thread. The callback runs later on this thread; an exception it throws is logged.
    void Post(std::function<void()> callback);
    // Waits, at most `timeout`, until every callback posted so far has run. False on time-out. Never call it
    // from this thread's own callbacks (it would wait for itself; it returns false at once instead).
    bool WaitIdle(std::chrono::milliseconds timeout);
    // Drops the callbacks that have not started, lets the running one finish and joins the thread. Not from
    // this thread's own callbacks (refused with an error line). Posts made meanwhile are dropped; the next
    // Post after it starts a fresh thread.
    void Stop();

    // Callbacks handed over that have not started.
    size_t queued() const;

    bool IsCurrent() const { return std::this_thread::get_id() == threadId_; }
    // The running thread's id (empty while none runs).
    std::thread::id id() const { return threadId_; }
    const std::string& name() const { return name_; }

private:
    void Run();
    // Under the lock, after each change of the queue or of busy_.
    void NoteIdle();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;                // Stop is joining: the thread ends, posts are dropped
    std::atomic<bool> idleNoLock_ = true;  // queue_ empty and not busy_, readable without the lock
    std::thread thread_;
    std::atomic<std::thread::id> threadId_;
};

}  // namespace sdk
