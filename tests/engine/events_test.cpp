// The event dispatcher: claiming and swallowing touches, priorities, node-bound listeners,
// changes during dispatch, keys and contacts.
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tg;

namespace {

// Runs an empty scene and gathers what the listeners hear in one log. The listeners hold a pointer
// to the fixture; the framework builds a new fixture for each test, so the log starts empty.
struct EventsTest : ::testing::Test {
    Harness h;
    Scene* scene = nullptr;
    std::vector<std::string> log;

    // The scene is running before a test adds nodes to it, so children become active as soon as
    // they are added.
    void SetUp() override {
        scene = Scene::create();
        h.run(scene);
    }
    EventDispatcher& dispatcher() { return Director::instance().getEventDispatcher(); }

    // A listener that logs "<name>.<phase>" and answers `claim` to began.
    EventListenerTouchOneByOne* make(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the answer are copied into the handler, because the arguments are gone by
        // the time a touch arrives. Returning true claims the touch, and the later phases go only
        // to listeners that did so.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ".began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
        return l;
    }
    // A higher z is drawn later and is offered touches earlier.
    Node* child(int z = 0) {
        Node* n = Node::create();
        scene->addChild(n, z);
        return n;
    }
    // One complete touch with a single move, so a claiming listener logs exactly three lines.
    void press() {
        h.touchDown({10, 10});
        h.touchMove({12, 12});
        h.touchUp({12, 12});
    }
};

} // namespace

TEST_F(EventsTest, ClaimAndSwallowRules) {
    struct Case {
        const char* what;
        bool frontClaims, frontSwallows;
        std::vector<std::string> expected;
    };
    // The back listener claims and swallows in all cases; only the front one varies. When the
    // front refuses, its swallow setting has no effect, and it hears neither the move nor the end.
    const Case cases[] = {
        {"claimed and swallowed: goes no further", true, true, {"front.began", "front.moved", "front.ended"}},
        {"claimed, not swallowed: both claim",
         true,
         false,
         {"front.began", "back.began", "front.moved", "back.moved", "front.ended", "back.ended"}},
        {"refused: passed on", false, true, {"front.began", "back.began", "back.moved", "back.ended"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Node* back = child(1);
        Node* front = child(2);
        dispatcher().addEventListenerWithSceneGraphPriority(make("back", true, true), back);
        dispatcher().addEventListenerWithSceneGraphPriority(make("front", c.frontClaims, c.frontSwallows),
                                                            front);
        press();
        EXPECT_EQ(log, c.expected) << c.what;
        // Clears both listeners and nodes, or the next case would also log those of this one.
        dispatcher().removeAllEventListeners();
        scene->removeAllChildren();
    }
}

TEST_F(EventsTest, PriorityBandsAndDrawOrder) {
    Node* low = child(0);
    Node* high = child(5);
    Node* onTop = Node::create();
    low->addChild(onTop); // a child of the lower node, but drawn last of all by its global z
    onTop->setGlobalZOrder(1);
    // All five refuse the touch, so it visits each of them and the log shows the full order. They
    // are registered out of that order: negative fixed priorities come first, then the nodes from
    // front to back, then positive ones.
    dispatcher().addEventListenerWithFixedPriority(make("fixed+1", false, true), 1);
    dispatcher().addEventListenerWithSceneGraphPriority(make("low", false, true), low);
    dispatcher().addEventListenerWithSceneGraphPriority(make("high", false, true), high);
    dispatcher().addEventListenerWithSceneGraphPriority(make("onTop", false, true), onTop);
    dispatcher().addEventListenerWithFixedPriority(make("fixed-1", false, true), -1);
    h.touchDown({0, 0});
    // The global z of 1 beats the local z of 5, so onTop precedes high even though its parent is
    // the lowest node.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-1.began", "onTop.began", "high.began", "low.began",
                                             "fixed+1.began"}));
}

TEST_F(EventsTest, NodeBoundListenersActOnlyWhileTheirNodeRunsUnpaused) {
    Node* n = child();
    dispatcher().addEventListenerWithSceneGraphPriority(make("n", true, true), n);
    n->pause();
    h.tap({0, 0});
    n->resume();
    h.tap({0, 0});
    // The tap made during the pause left nothing behind, not even an unfinished touch; the single
    // pair comes from the second tap.
    EXPECT_EQ(log, (std::vector<std::string>{"n.began", "n.ended"}));

    // A node outside the running scene is deaf.
    log.clear();
    Node* loose = Node::create();
    dispatcher().addEventListenerWithSceneGraphPriority(make("loose", true, true), loose);
    // With n gone from the scene as well, one tap covers both kinds of node outside it: never
    // added and removed.
    n->removeFromParent();
    h.tap({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, CancelledGoesToTheClaimer) {
    dispatcher().addEventListenerWithSceneGraphPriority(make("n", true, true), child());
    h.touchDown({0, 0});
    h.touchCancel({0, 0});
    h.touchUp({0, 0}); // the touch is over: nothing more arrives
    EXPECT_EQ(log, (std::vector<std::string>{"n.began", "n.cancelled"}));
}

TEST_F(EventsTest, ListenersMayBeAddedAndRemovedInsideAHandler) {
    Node* a = child(2);
    Node* b = child(1);
    auto* first = make("a", false, true);
    auto* second = make("b", false, true);
    // Replaces the handler from make. Changes made during a dispatch are uneven in timing: a
    // removed listener is skipped at once, while an added one waits for the next touch.
    first->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("a.began");
        dispatcher().removeEventListener(second); // the next in line
        dispatcher().addEventListenerWithSceneGraphPriority(make("c", false, true), b);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(first, a);
    dispatcher().addEventListenerWithSceneGraphPriority(second, b);
    h.touchDown({0, 0});
    // Without the removal "b.began" would follow, as a does not claim the touch. Nor does c hear
    // this touch, although its node is still to come.
    EXPECT_EQ(log, (std::vector<std::string>{"a.began"}));
    log.clear();
    dispatcher().removeEventListener(first);
    h.touchDown({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"c.began"}));
}

TEST_F(EventsTest, RemovingEveryListenerInsideAHandlerEndsTheDispatch) {
    // Not swallowing matters here: the touch would go on to b if the listeners were still there.
    auto* l = make("a", true, false);
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("a.began");
        dispatcher().removeAllEventListeners(); // as a scene does when it leaves by a button
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, child(2));
    dispatcher().addEventListenerWithSceneGraphPriority(make("b", true, true), child(1));
    press();
    // The handler claimed the touch, yet no move or end follows, because the claim went away with
    // its listener.
    EXPECT_EQ(log, (std::vector<std::string>{"a.began"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(EventsTest, ListenersAreCountedUnderTheirNodes) {
    Node* a = child();
    Node* inner = Node::create();
    a->addChild(inner);
    Node* b = child();
    dispatcher().addEventListenerWithSceneGraphPriority(make("a", true, true), a);
    dispatcher().addEventListenerWithSceneGraphPriority(make("inner", true, true), inner);
    dispatcher().addEventListenerWithSceneGraphPriority(make("b", true, true), b);
    dispatcher().addEventListenerWithFixedPriority(make("fixed", true, true), 1);
    // A count covers the node and its descendants: a itself plus inner makes 2.
    EXPECT_EQ(dispatcher().listenerCountUnder(a), 2u);
    EXPECT_EQ(dispatcher().listenerCountUnder(inner), 1u);
    EXPECT_EQ(dispatcher().listenerCountUnder(b), 1u);
    EXPECT_EQ(dispatcher().listenerCountUnder(a->getParent()), 3u)
        << "fixed-priority listeners belong to no node";
    // Removal is narrower than counting suggests: it is asked for inner alone, and the listener on
    // its parent stays.
    dispatcher().removeEventListenersForTarget(inner);
    EXPECT_EQ(dispatcher().listenerCountUnder(a), 1u);
}

TEST_F(EventsTest, DestroyedNodeTakesItsListenersAlong) {
    Node* n = child();
    dispatcher().addEventListenerWithSceneGraphPriority(make("n", true, true), n);
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
    n->removeFromParent();
    // The count is read one frame after the removal, so the listener must be gone by then, not
    // necessarily inside removeFromParent.
    h.stepFrames(1);
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(EventsTest, TouchCarriesItsLocations) {
    auto* l = make("n", true, true);
    Vec2 start, previous, now, inView;
    // The handler overwrites these on every move, so they end up with the second move's values:
    // the start is still the point of the press, and the previous location is that of the first
    // move.
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
        inView = t->getLocationInView();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, child());
    h.touchDown({10, 20});
    h.touchMove({30, 40});
    h.touchMove({50, 60});
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(previous, Vec2(30, 40));
    EXPECT_EQ(now, Vec2(50, 60));
    // View coordinates run down from the top: 640 - 60 = 580, with x unchanged.
    EXPECT_EQ(inView, Vec2(50, 580));
}

TEST_F(EventsTest, KeysAccelerationAndContacts) {
    Node* n = child();
    std::vector<KeyCode> released;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k, Event*) { released.push_back(k); };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, n);
    h.pressKey(KeyCode::Escape);
    h.pressKey(KeyCode::Backspace);
    // Escape reaches the listeners as Back, while Backspace keeps its own code.
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Backspace}));

    int shaken = 0;
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&](Acceleration*, Event*) { ++shaken; }), n);
    dispatcher().dispatchAcceleration({0.1, 0.2, 0.3, 0});
    EXPECT_EQ(shaken, 1);

    auto* contacts = EventListenerPhysicsContact::create();
    contacts->onContactBegin = [](PhysicsContact&) { return false; };
    dispatcher().addEventListenerWithSceneGraphPriority(contacts, n);
    PhysicsContact contact;
    // The listener's refusal is what the dispatcher returns to the caller.
    EXPECT_FALSE(dispatcher().dispatchContactBegin(contact));
}

TEST(PhysicsStandIn, EdgeBoxBorderAndNoContactEver) {
    Harness h;
    Scene* scene = Scene::createWithPhysics();
    // A fatal check, because the world is dereferenced further down. A scene made by plain create
    // has none.
    ASSERT_NE(scene->getPhysicsWorld(), nullptr);
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
    Node* border = Node::create();
    border->setPhysicsBody(PhysicsBody::createEdgeBox({960, 640}, PHYSICSBODY_MATERIAL_DEFAULT, 3));
    // Centred on the design, a 960 x 640 box has its edges exactly on the screen's border.
    border->setPosition(480, 320);
    scene->addChild(border);
    int contacts = 0;
    auto* l = EventListenerPhysicsContact::create();
    // The comma operator counts the contact and then returns false.
    l->onContactBegin = [&](PhysicsContact&) { return ++contacts, false; };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, border);
    h.run(scene);
    // Sixty frames in which a contact could be reported.
    h.stepSeconds(2);
    EXPECT_EQ(contacts, 0);
    ASSERT_EQ(scene->getPhysicsWorld()->bodies().size(), 1u);
    EXPECT_EQ(border->getPhysicsBody()->getBorder(), 3);
    EXPECT_EQ(border->getPhysicsBody()->getSize(), Size(960, 640));
}
