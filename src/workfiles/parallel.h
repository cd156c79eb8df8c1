#pragma once
// The spans are independent once their inputs are known (the analysis once its table is solved,
// the design once its files are read): the long steps make their text span by span on several
// threads, in chunks of neighbouring spans, and take the chunks back in span order, so the files
// come out byte for byte as one thread writes them.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane::workfiles {

// Threads the long steps use: setThreadCount(0) one per core (the default), 1 for one thread
// only. One setting for the whole program.
int threadCount();
void setThreadCount(int n);

// Chunks for `count` spans (or rows): one unless there are enough to share.
inline int chunkCount(int count, int threads, int perChunkAtLeast = 64) {
    if (threads <= 1 || count < 2 * perChunkAtLeast)
        return 1;
    return std::clamp(count / perChunkAtLeast, 1, 4 * threads);
}

// Threads kept for the long steps, started when first wanted: a run asks for them five times,
// and starting a dozen threads each time costs more than a small beam's whole step.
class Workers {
public:
    static Workers& shared() {
        static Workers workers;
        return workers;
    }
    // Runs `job` on `copies` of the threads; returns at once.
    void start(int copies, const std::function<void()>& job) {
        std::lock_guard<std::mutex> lock(m_);
        while (static_cast<int>(threads_.size()) < copies)
            threads_.emplace_back([this] { loop(); });
        for (int i = 0; i < copies; ++i)
            jobs_.push_back(job);
        cv_.notify_all();
    }
    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

private:
    Workers() = default;
    void loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_);
                cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

// Makes the text of spans 1..count in chunks: make(first, last, result) for spans first..last,
// each chunk on a worker thread; take(result) runs on the calling thread in span order, as soon
// as each chunk is ready. While it waits the calling thread calls tick(spans made so far) now and
// then (for a progress bar). threads 0 takes threadCount().
template <class Result, class Make, class Take>
void inSpanOrder(int count, Make&& make, Take&& take, const std::function<void(int)>& tick = {},
                 int perChunkAtLeast = 64, int threadsWanted = 0) {
    const int threads = threadsWanted > 0 ? threadsWanted : threadCount();
    const int chunks = chunkCount(count, threads, perChunkAtLeast);
    auto first = [count, chunks](int c) {
        return 1 + static_cast<int>(static_cast<long long>(count) * c / chunks);
    };
    if (chunks == 1) {
        Result r;
        if (count > 0)
            make(1, count, r);
        take(r);
        return;
    }
    std::vector<Result> results(chunks);
    std::vector<char> ready(chunks, 0);
    std::atomic<int> next{0}, spansMade{0};
    const int workers = std::min(threads, chunks);
    int running = workers;
    std::mutex m;
    std::condition_variable cv;
    auto worker = [&] {
        for (int c; (c = next.fetch_add(1)) < chunks;) {
            make(first(c), first(c + 1) - 1, results[c]);
            spansMade += first(c + 1) - first(c);
            {
                std::lock_guard<std::mutex> lock(m);
                ready[c] = 1;
            }
            cv.notify_all();
        }
        std::lock_guard<std::mutex> lock(m);
        --running;
        cv.notify_all();
    };
    Workers::shared().start(workers, worker);
    for (int c = 0; c < chunks; ++c) {
        {
            std::unique_lock<std::mutex> lock(m);
            while (!ready[c]) {
                cv.wait_for(lock, std::chrono::milliseconds(20));
                if (tick && !ready[c]) {
                    lock.unlock();
                    tick(spansMade.load());
                    lock.lock();
                }
            }
        }
        take(results[c]);
        results[c] = Result();
    }
    // The workers hold references to this frame until they are through.
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&running] { return running == 0; });
}

} // namespace corvane::workfiles
