// The node tree: order, geometry, cascading opacity and colour, lifecycle, and lifetime.
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tg;

namespace {

// Records its lifecycle calls into a shared log.
class Probe : public Node {
public:
    // The log must outlive the probe, whose destructor still writes to it.
    static Probe* create(std::vector<std::string>* log, const std::string& name) {
        Probe* p = makeAutoreleased<Probe>();
        p->log_ = log;
        p->setName(name);
        return p;
    }
    void onEnter() override {
        // Logged before the base call, which passes the event on to the children, so a parent's
        // line comes before its children's.
        log_->push_back(getName() + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back(getName() + ".entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        log_->push_back(getName() + ".exit");
        Node::onExit();
    }
    ~Probe() override {
        // The name can still be read here, as the Node base is destroyed only after this body. The
        // children go with that base, so their lines follow the parent's.
        if (log_) log_->push_back(getName() + ".destroyed");
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes)
        out.push_back(n->getName());
    return out;
}

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

} // namespace

TEST(NodeTree, DrawOrderIsGlobalZThenLocalZThenInsertion) {
    Harness h;
    Scene* scene = Scene::create();
    scene->setName("scene");
    Node* a = named("a");
    Node* b = named("b");
    Node* c = named("c");
    Node* d = named("d");
    Node* e = named("e");
    scene->addChild(a, 1);
    scene->addChild(b, -1);
    scene->addChild(c, 1); // ties with a: after it
    scene->addChild(d, 0);
    a->addChild(e);
    e->setGlobalZOrder(1); // above everything of global z 0, wherever it sits in the tree
    std::vector<Node*> order;
    Node::collectInDrawOrder(scene, order, false);
    // b lies below z 0 and is drawn before the scene itself; d, a and c follow it, and e comes
    // last for its global z, though its parent a is drawn earlier.
    EXPECT_EQ(names(order), (std::vector<std::string>{"b", "scene", "d", "a", "c", "e"}));

    // -5 now puts c before b. The vector still holds the earlier result, so the call has to start
    // the list afresh.
    c->setLocalZOrder(-5);
    Node::collectInDrawOrder(scene, order, false);
    EXPECT_EQ(names(order), (std::vector<std::string>{"c", "b", "scene", "d", "a", "e"}));

    d->setVisible(false);
    Node::collectInDrawOrder(scene, order, true);
    EXPECT_EQ(names(order), (std::vector<std::string>{"c", "b", "scene", "a", "e"}));
}

TEST(NodeTree, ChildLookupAndRemoval) {
    Harness h;
    Node* root = Node::create();
    Node* frame = named("frame");
    Node* pic = named("pic");
    root->addChild(frame);
    frame->addChild(pic, 0, 42);
    EXPECT_EQ(root->getChildByName("frame"), frame);
    EXPECT_EQ(root->getChildByName("pic"), nullptr); // direct children only
    EXPECT_EQ(root->getChildByPath("frame/pic"), pic);
    EXPECT_EQ(root->getChildByPath("frame/nope"), nullptr);
    EXPECT_EQ(frame->getChildByTag(42), pic);
    EXPECT_EQ(pic->getParent(), frame);
    frame->removeChild(pic);
    EXPECT_EQ(frame->getChildrenCount(), 0u);
    // A node with a parent cannot be added elsewhere.
    Node* other = Node::create();
    other->addChild(frame);
    EXPECT_EQ(frame->getParent(), root);
}

TEST(NodeGeometry, TransformsBoundingBoxesAndConversions) {
    Harness h;
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);

    const Rect box = child->getBoundingBox(); // in the parent's space
    // The anchor sits at (10, 10) and is the middle of 40 × 20, so the box starts at 10 - 20 = -10
    // and 10 - 10 = 0. The parent's scale of 2 plays no part.
    EXPECT_FLOAT_EQ(box.minX(), -10);
    EXPECT_FLOAT_EQ(box.minY(), 0);
    EXPECT_FLOAT_EQ(box.size.width, 40);

    // The child's centre in the world: parent origin + 2 × (10, 10).
    const Vec2 centre = child->convertToWorldSpace({20, 10});
    EXPECT_FLOAT_EQ(centre.x, 120);
    EXPECT_FLOAT_EQ(centre.y, 70);
    const Vec2 back = child->convertToNodeSpace(centre);
    EXPECT_NEAR(back.x, 20, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);

    // Rotation is clockwise: the right edge's midpoint of a 90° node points down.
    child->setRotation(90);
    const Vec2 right = child->convertToWorldSpace({40, 10});
    EXPECT_NEAR(right.x, 120, 1e-3);
    // (40, 10) lies 20 right of the anchor. A clockwise quarter turn makes that 20 down, which the
    // parent's scale doubles to 40: 70 - 40 = 30.
    EXPECT_NEAR(right.y, 70 - 2 * 20, 1e-3);
    const Rect turned = child->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 20, 1e-3);
    EXPECT_NEAR(turned.size.height, 40, 1e-3);
}

TEST(NodeGeometry, LayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
    Harness h;
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(960, 640));
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 960, 640));
    // Half of 640 is 320, and about the centre at 320 that spans 160 to 480.
    layer->setScaleY(0.5f); // about its centre
    EXPECT_FLOAT_EQ(layer->getBoundingBox().minY(), 160);
    // The layer's corner stays at the origin; only the fixed point of the scaling moves, so the
    // same height now spans 0 to 320.
    layer->setAnchorPoint({0, 0}); // now about its lower-left corner
    EXPECT_FLOAT_EQ(layer->getBoundingBox().minY(), 0);
    EXPECT_FLOAT_EQ(layer->getBoundingBox().maxY(), 320);
}

TEST(NodeGeometry, OpacityAndColourCascade) {
    Harness h;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    a->setOpacity(128);
    b->setOpacity(128);
    a->setColor({255, 128, 0});
    c->setColor({128, 255, 255});
    // 255 × 128/255 × 128/255 is about 64.3, kept as 64. The cascade changes only the displayed
    // value, so c's own opacity stays 255.
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    EXPECT_EQ(c->getOpacity(), 255);
    // Each channel is a's times c's over 255, with b left white: red 255 × 128 / 255 = 128, green
    // 128 × 255 / 255 = 128, and a's blue of 0 wipes out c's 255.
    EXPECT_EQ(c->getDisplayedColor(), (Color3B{128, 128, 0}));
}

TEST(NodeLifecycle, EnterEnteredAndExitFollowTheTreeAndTheFade) {
    std::vector<std::string> log; // outlives the harness, whose reset still logs exits
    Harness h;
    {
        Scene* first = Scene::create();
        Probe* p = Probe::create(&log, "p");
        p->addChild(Probe::create(&log, "kid"));
        first->addChild(p);
        h.run(first);
        EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "kid.enter", "p.entered", "kid.entered"}));
        log.clear();

        // Added to a running tree: entered at once.
        p->addChild(Probe::create(&log, "late"));
        EXPECT_EQ(log, (std::vector<std::string>{"late.enter", "late.entered"}));
        log.clear();

        Scene* second = Scene::create();
        second->addChild(Probe::create(&log, "q"));
        Director::instance().replaceScene(second);
        // One frame only starts the fade. While it runs both scenes are entered: q has come in and
        // p has not yet left.
        h.stepFrames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"q.enter"})); // entered when the fade starts
        // Once the fade is over the old scene exits and is destroyed, and only then is q told that
        // the transition has finished.
        h.stepSeconds(Director::kTransitionDuration);
        EXPECT_EQ(log, (std::vector<std::string>{"q.enter", "p.exit", "kid.exit", "late.exit", "p.destroyed",
                                                 "kid.destroyed", "late.destroyed", "q.entered"}));
    }
}

TEST(NodeLifetime, ReplacedScenesLeaveNothingBehind) {
    // Counted before the harness exists and again after it is gone, so its own objects cancel out
    // too.
    const long before = Ref::liveCount();
    {
        Harness h;
        h.run(Scene::create());
        for (int i = 0; i < 5; ++i) {
            Scene* scene = Scene::createWithPhysics();
            Node* holder = Node::create();
            scene->addChild(holder);
            // Work that would outlive the scene if leaving did not stop it.
            holder->runAction(RepeatForever::create(RotateBy::create(1, 360)));
            holder->runAction(Sequence::create({DelayTime::create(100), CallFunc::create(holder, [] {})}));
            holder->schedule([](float) {}, 0.2f, "collectDataKey");
            auto* listener = EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](Touch*, Event*) { return true; };
            Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                             holder);
            Director::instance().replaceScene(scene);
            h.stepSeconds(1);
        }
        Director::instance().replaceScene(Scene::create());
        h.stepSeconds(1);
        // Checked while the harness is still running, so the zeros come from leaving the scene and
        // not from the harness being torn down.
        EXPECT_EQ(Director::instance().getScheduler().count(), 0u);
        EXPECT_EQ(Director::instance().getActionManager().numberOfRunningActions(), 0u);
        EXPECT_EQ(Director::instance().getEventDispatcher().listenerCount(), 0u);
    }
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(NodeLifetime, FailedBuildingStepDestroysTheObject) {
    struct Failing : Node {
        bool init() override { return false; }
    };
    const long before = Ref::liveCount();
    // No pool is drained here, so the equal count shows that the failed object is gone as soon as
    // the call returns null.
    EXPECT_EQ(makeAutoreleased<Failing>(), nullptr);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(NodeLifetime, AutoreleasedObjectsLiveUntilTheFrameEnds) {
    Harness h;
    const long before = Ref::liveCount();
    Node::create();
    Node* kept = Node::create();
    kept->retain();
    EXPECT_EQ(Ref::liveCount(), before + 2);
    h.stepFrames(1);
    // The frame drains the pool: the first node dies, while the retain keeps the second until its
    // release below.
    EXPECT_EQ(Ref::liveCount(), before + 1);
    kept->release();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(NodeGeometry, APointTakenIntoAFoldedSpaceLiesInsideNothing) {
    Harness h;
    Node* parent = Node::create();
    parent->setScale(0);
    Node* child = Node::create();
    child->setContentSize({100, 100});
    parent->addChild(child);
    // Scale 0 maps the whole space to one point, so there is no inverse. The result must lie
    // outside even a box 2e9 wide, which rules out the origin as a fallback.
    const Vec2 p = parent->convertToNodeSpace({10, 10});
    EXPECT_FALSE(child->getBoundingBox().containsPoint(p));
    EXPECT_FALSE((Rect{-1e9f, -1e9f, 2e9f, 2e9f}.containsPoint(p)));
}
