#include "engine/base/WorkerPool.h"

#include <algorithm>
#include <atomic>

namespace tg {

// Each call gets its own batch, shared with the workers that joined it: a worker that wakes after
// the call has returned finds every index taken and never touches the (gone) piece.
struct WorkerPool::Batch {
    const std::function<void(std::size_t)>* piece = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    WorkerPool* pool = nullptr;
};

WorkerPool& WorkerPool::instance() {
    // The caller is one of the threads, so one fewer worker.
    static WorkerPool pool(std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), 8) - 1);
    return pool;
}

WorkerPool::WorkerPool(std::size_t workers) {
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i)
        workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

void WorkerPool::runShare(Batch& batch) {
    for (std::size_t i; (i = batch.next.fetch_add(1)) < batch.count;) {
        (*batch.piece)(i);
        if (batch.done.fetch_add(1) + 1 == batch.count) {
            // Under the lock, so the caller cannot miss it between its check and its wait.
            std::lock_guard lock(batch.pool->mutex_);
            batch.pool->finished_.notify_all();
        }
    }
}

void WorkerPool::work() {
    std::shared_ptr<Batch> seen;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || batch_ != seen; });
        if (stop_) return;
        seen = batch_;
        lock.unlock();
        runShare(*seen);
        lock.lock();
    }
}

void WorkerPool::forEach(std::size_t count, const std::function<void(std::size_t)>& piece) {
    if (count == 0) return;
    if (serial_ || workers_.empty() || count == 1) {
        for (std::size_t i = 0; i < count; ++i)
            piece(i);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->piece = &piece;
    batch->count = count;
    batch->pool = this;
    {
        std::lock_guard lock(mutex_);
        batch_ = batch;
    }
    wake_.notify_all();
    runShare(*batch);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return batch->done.load() == count; });
}

} // namespace tg
