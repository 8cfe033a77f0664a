#pragma once
// A small fixed set of worker threads for work that splits into independent pieces (decoding a
// scene's pictures). Made on first use, joined at exit. The pieces must not touch the scene
// graph, the caches or anything else the main thread owns: they fill their own result slots, and
// the caller takes the results in index order afterwards, so nothing depends on thread timing.
//
//   std::vector<Image> images(paths.size());
//   WorkerPool::instance().forEach(paths.size(), [&](std::size_t i) { decode(paths[i], images[i]); });

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tg {

class WorkerPool {
public:
    // min(hardware threads, 8) threads decode: the caller and the workers.
    static WorkerPool& instance();

    // Runs piece(i) for every i in [0, count) on the workers and the calling thread; returns when
    // every piece has finished. Not reentrant; one caller at a time. piece must not throw.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& piece);
    // Threads that run pieces, the caller included (at least 1).
    std::size_t threadCount() const { return workers_.size() + 1; }
    // While set, forEach runs every piece on the calling thread, in order (benchmarks compare).
    void setSerial(bool serial) { serial_ = serial; }

    explicit WorkerPool(std::size_t workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

private:
    struct Batch;
    void work();
    static void runShare(Batch& batch);

    std::mutex mutex_;
    std::condition_variable wake_;     // workers: a new batch or the end
    std::condition_variable finished_; // the caller: the last piece is done
    std::shared_ptr<Batch> batch_;     // the latest batch; a late worker finds it spent
    bool stop_ = false;
    bool serial_ = false; // read by the caller only
    std::vector<std::thread> workers_;
};

} // namespace tg
