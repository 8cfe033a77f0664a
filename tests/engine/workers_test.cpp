// The worker pool: every piece runs exactly once, on several threads, batch after batch.
#include "engine/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace tg;

// Both tests run pieces through WorkerPool::forEach and inspect what the pieces left behind. One
// gives each index its own counter over many batches; the other records thread ids and overlap,
// then switches the same pool to serial. Results are read straight after forEach returns, so both
// rely on the call blocking until the last piece is done.
TEST(WorkerPoolTest, EveryPieceRunsOnceAndTheCallReturnsAfterTheLast) {
    struct Case {
        std::size_t workers, count;
    };
    for (const Case c : {Case{0, 5}, Case{1, 1}, Case{3, 2}, Case{3, 7}, Case{7, 1000}}) {
        SCOPED_TRACE(testing::Message() << c.workers << " workers, " << c.count << " pieces");
        WorkerPool pool(c.workers);
        // The calling thread counts too, which is why a pool with 0 workers can still run 5
        // pieces.
        EXPECT_EQ(pool.threadCount(), c.workers + 1);
        // Many short batches in a row: a worker that wakes late must not run a piece of the next.
        for (int batch = 0; batch < 200; ++batch) {
            std::vector<int> runs(c.count, 0);
            // The plain ints need no lock because each piece writes its own element: a skipped
            // piece leaves 0 and a repeated one leaves 2.
            pool.forEach(c.count, [&](std::size_t i) { ++runs[i]; });
            ASSERT_EQ(runs, std::vector<int>(c.count, 1)) << "batch " << batch;
        }
    }
}

TEST(WorkerPoolTest, PiecesShareTheThreadsAndSerialStaysOnTheCaller) {
    WorkerPool pool(3);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> inside{0}, most{0};
    const auto piece = [&](std::size_t) {
        const int now = ++inside;
        // Raises most to now unless it is already as high. A failed exchange reloads seen with the
        // current value, so the loop ends once some thread has stored now or more.
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        // Keeps a piece inside long enough for others to start; without it one thread might finish
        // piece after piece with no overlap to measure.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --inside;
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
    };
    pool.forEach(64, piece);
    EXPECT_GT(most.load(), 1) << "pieces overlap";
    EXPECT_GT(threads.size(), 1u);

    threads.clear();
    pool.setSerial(true);
    // A plain vector with no lock will do, since serial pieces run one after another on the
    // calling thread.
    std::vector<std::size_t> order;
    pool.forEach(5, [&](std::size_t i) {
        order.push_back(i);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    pool.forEach(0, [](std::size_t) { ADD_FAILURE() << "no pieces, no calls"; });
}
