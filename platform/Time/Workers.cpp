/*
 * Runs queued jobs on a few threads that are started as the load requires and then kept until
 * `Stop`. One mutex guards the queue and the counters; one condition wakes workers for new jobs,
 * and the other tells `Settle` that the counts have changed. `Settle` compares running jobs with
 * network waits to see whether anything but the network is holding it up.
 */
#include "platform/Time/Workers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Workers {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxThreads = 4;
constexpr std::chrono::seconds kNetworkPatience{1};

class Pool {
public:
    ~Pool() { Stop(); }

    void Queue(std::function<void()> job) {
        const std::scoped_lock lock(_mutex);
        if (_isStopping) return;
        _jobs.push_back(std::move(job));
        // Counts the job just queued. One idle thread and one job need no second thread (1 < 1
        // fails), but if that thread is busy, 1 < 2 starts another.
        if (_threads.size() < std::min(_running + _jobs.size(), kMaxThreads)) {
            _threads.emplace_back(&Pool::Work, this);
        }
        _jobQueued.notify_one();
    }

    void Settle() {
        std::unique_lock lock(_mutex);
        while (!_jobs.empty() || _running > 0) {
            if (!_jobs.empty() || _running > _networkWaits) {
                _progressMade.wait(lock);
            } else if (Clock::now() < _patienceEnd) {
                // The deadline is copied because the lock is released during the wait, when a new
                // network wait may write to `_patienceEnd`.
                _progressMade.wait_until(lock, Clock::time_point(_patienceEnd));
            } else {
                return;
            }
        }
    }

    void BeginNetworkWait() {
        const std::scoped_lock lock(_mutex);
        ++_networkWaits;
        _patienceEnd = Clock::now() + kNetworkPatience;
        // One more wait can leave nothing but network waits running, so `Settle` has to look
        // again.
        _progressMade.notify_all();
    }

    void EndNetworkWait() {
        const std::scoped_lock lock(_mutex);
        --_networkWaits;
    }

    bool IsStopping() const { return _isStopping; }

    // Must not be called from a job, as its thread would then wait to join itself. Afterwards the
    // pool can be used again.
    void Stop() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _jobQueued.notify_all();
        // Joined without the lock, which workers need in order to finish. `_threads` does not
        // change meanwhile, since `Queue` returns early while stopping.
        for (std::thread& thread : _threads) thread.join();
        _threads.clear();
        _jobs.clear();
        _isStopping = false;
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _jobQueued.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
            if (_isStopping) return;
            std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            ++_running;

            lock.unlock();
            job();
            // Destroys the captures while unlocked, because their destructors may queue jobs, and
            // before the job stops counting as running, so that `Settle` waits for them too.
            job = nullptr;
            lock.lock();

            --_running;
            _progressMade.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _jobQueued;
    std::condition_variable _progressMade;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _running = 0;
    std::size_t _networkWaits = 0;
    Clock::time_point _patienceEnd;
    std::atomic<bool> _isStopping = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

void Queue(std::function<void()> job) {
    ThePool().Queue(std::move(job));
}

void Settle() {
    ThePool().Settle();
}

bool IsStopping() {
    return ThePool().IsStopping();
}

void Stop() {
    ThePool().Stop();
}

NetworkWait::NetworkWait() {
    ThePool().BeginNetworkWait();
}

NetworkWait::~NetworkWait() {
    ThePool().EndNetworkWait();
}

} // namespace Platform::Workers
