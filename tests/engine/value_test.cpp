// Value containers: what they hold, and that they own it exactly as long as they hold it.
#include "engine/base/Value.h"

#include <gtest/gtest.h>

using namespace tg;

namespace {

// The tests fill Dictionary and Array with String objects and check look-ups, counts and
// lifetimes. Objects made by create() are left to the shared AutoreleasePool, which TearDown
// drains after each test. The ownership test drains the same pool itself, first for a settled
// starting count and again to see which objects the containers alone keep alive.
class ValueTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

TEST_F(ValueTest, DictionaryStoresReplacesAndRemoves) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("loadADMob"), "bundleid");
    d->setObject(String::create("b"), "a");
    ASSERT_NE(dynamic_cast<String*>(d->objectForKey("bundleid")), nullptr);
    EXPECT_EQ(static_cast<String*>(d->objectForKey("bundleid"))->getString(), "loadADMob");
    // Keys come back sorted: "a" is listed first although it was added second.
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"a", "bundleid"}));

    d->setObject(String::create("other"), "bundleid");
    EXPECT_EQ(static_cast<String*>(d->objectForKey("bundleid"))->getString(), "other");
    EXPECT_EQ(d->count(), 2u);

    // A null value removes the entry, so the count falls from 2 to 1 and the key then reads like
    // one that was never set.
    d->setObject(nullptr, "a");
    EXPECT_EQ(d->objectForKey("a"), nullptr);
    EXPECT_EQ(d->objectForKey("missing"), nullptr);
    EXPECT_EQ(d->count(), 1u);
}

TEST_F(ValueTest, ArrayKeepsOrderAndIgnoresNull) {
    Array* a = Array::create();
    a->addObject(String::create("x"));
    // Null takes no slot, so "y" lands at index 1 and index 2 is already past the end, which
    // answers null.
    a->addObject(nullptr);
    a->addObject(String::create("y"));
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(static_cast<String*>(a->getObjectAtIndex(1))->getString(), "y");
    EXPECT_EQ(a->getObjectAtIndex(2), nullptr);
}

TEST_F(ValueTest, ContainersOwnWhatTheyHold) {
    AutoreleasePool::instance().drain();
    const long before = Ref::liveCount();
    Dictionary* d = Dictionary::create();
    // This reference carries the dictionary through the drain below; the array and the strings get
    // none, so they depend on their container.
    d->retain();
    Array* inner = Array::create();
    inner->addObject(String::create("kept"));
    d->setObject(inner, "list");
    d->setObject(String::create("replaced"), "text");
    d->setObject(String::create("replacement"), "text");
    AutoreleasePool::instance().drain();
    // The dictionary, the array, its text and the replacement text survive the pool.
    EXPECT_EQ(Ref::liveCount(), before + 4);
    d->release();
    EXPECT_EQ(Ref::liveCount(), before);
}

} // namespace
