#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "main_loop.hpp"

namespace rizovor::testing {

// Stands in for the GUI main loop: posted functions run on the test's own thread, in order,
// only while the test runs the loop.
class FakeMainLoop {
public:
    PostToMain poster() {
        return [this](std::function<void()> task) {
            // Notify under the lock: once the test thread sees the task, the loop may be gone.
            std::lock_guard guard(mutex_);
            queue_.push_back(std::move(task));
            ready_.notify_all();
        };
    }

    // Runs posted functions until `done()` holds or `limit` passes; returns done().
    bool run_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::unique_lock guard(mutex_);
            if (!ready_.wait_until(guard, deadline, [this] { return !queue_.empty(); })) return done();
            auto task = std::move(queue_.front());
            queue_.pop_front();
            guard.unlock();
            task();
        }
        return true;
    }

    // Runs whatever is queued now, without waiting.
    void run_pending() {
        run_until([this] {
            std::lock_guard guard(mutex_);
            return queue_.empty();
        }, std::chrono::milliseconds(0));
    }

    std::thread::id thread() const { return owner_; }

private:
    std::thread::id owner_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace rizovor::testing
