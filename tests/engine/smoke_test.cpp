/*
 * Plays a one-second move in a scene under the harness, then replaces that scene and checks that
 * the count of live Ref objects returns to its starting value.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

using namespace tg;

TEST(Smoke, SceneRunsAnActionAndIsReleasedWhenReplaced) {
    // Taken before the harness exists and compared after it is destroyed.
    const long before = Ref::liveCount();
    {
        Harness h;
        Scene* scene = Scene::create();
        Node* n = Node::create();
        scene->addChild(n);
        h.run(scene);
        n->runAction(MoveTo::create(1.0, {30, 0}));
        h.stepSeconds(1.0);
        EXPECT_FLOAT_EQ(n->getPositionX(), 30);
        Director::instance().replaceScene(Scene::create());
        h.stepSeconds(1.0);
        EXPECT_NE(Director::instance().getRunningScene(), scene);
    }
    EXPECT_EQ(Ref::liveCount(), before);
}
