/*
 * Seeds a RandomStream and the shared generator alike, then checks that both give the same
 * numbers, that drawing from the stream leaves the shared generator where it was, and that
 * nextUnit and nextSigned stay in their half-open ranges.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

using namespace tg;

TEST(Random, AStreamRepeatsTheSharedSequenceAndLeavesItAlone) {
    for (long seed : {0L, 1L, 12345L, -7L}) {
        seedRandom(seed);
        RandomStream stream(seed);
        long shared[5];
        for (long& v : shared)
            v = randomInt();
        for (long v : shared)
            EXPECT_EQ(stream.nextInt(), v) << "seed " << seed;

        // Drawing from a stream does not move the shared generator.
        seedRandom(seed);
        const long first = randomInt();
        seedRandom(seed);
        for (int i = 0; i < 10; ++i)
            stream.nextUnit();
        EXPECT_EQ(randomInt(), first);
    }
    RandomStream s(3);
    for (int i = 0; i < 1000; ++i) {
        const double u = s.nextUnit(), v = s.nextSigned();
        ASSERT_TRUE(u >= 0 && u < 1) << u;
        ASSERT_TRUE(v >= -1 && v < 1) << v;
    }
}
