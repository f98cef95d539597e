#include "common/CallbackThread.h"

#include <exception>

#include "core/Log.h"

namespace sdk {

CallbackThread::CallbackThread(std::string name) : name_(std::move(name)) {}

CallbackThread::~CallbackThread() { Stop(); }

void CallbackThread::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;  // posted while the thread is being stopped: dropped like the rest of the queue
    queue_.push_back(std::move(callback));
    NoteIdle();
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
        threadId_ = thread_.get_id();
    }
    wake_.notify_all();
}

bool CallbackThread::WaitIdle(std::chrono::milliseconds timeout) {
    if (IsCurrent()) return false;
    // Most frames nothing was posted: no lock. The flag is set after the last callback's effects, under
    // the lock, so reading it set also sees them.
    if (idleNoLock_) return true;
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

void CallbackThread::NoteIdle() { idleNoLock_ = queue_.empty() && !busy_; }

size_t CallbackThread::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void CallbackThread::Stop() {
    if (IsCurrent()) {
        engine::Log::Error(name_ + " cannot be stopped from its own callback");
        return;
    }
    std::thread joining;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        NoteIdle();
        joining = std::move(thread_);
        wake_.notify_all();
    }
    if (joining.joinable()) joining.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
    busy_ = false;
    threadId_ = std::thread::id();
    NoteIdle();
    idle_.notify_all();
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        auto callback = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error(name_ + " callback failed: " + e.what());
        } catch (...) {
            engine::Log::Error(name_ + " callback failed");
        }
        callback = nullptr;  // its captures go here, on this thread, before the thread reads as idle
        lock.lock();
        busy_ = false;
        NoteIdle();
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace sdk
