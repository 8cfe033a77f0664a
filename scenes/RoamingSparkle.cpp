/*
 * Builds one endless action sequence that flies a particle effect along a path and then parks it
 * at the start. A cycle lasts 2 s + 4 legs + rest: 14 s for a rest of 8, 16 s for a rest of 10.
 */
#include "scenes/RoamingSparkle.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

using namespace tg;

namespace {
constexpr double kWait = 2; // seconds before each flight
constexpr double kLeg = 1;  // seconds a leg
} // namespace

void roamForever(ParticleSystem* sparkle, const RoamPath& path, Ref* holder) {
    sparkle->setPosition(path.start);
    // Copied because the last step uses it long after the path reference may have gone.
    const Vec2 start = path.start;
    sparkle->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(kWait),
        CallFunc::create(holder, [sparkle] { sparkle->resetSystem(); }),
        MoveTo::create(kLeg, path.legs[0]),
        MoveTo::create(kLeg, path.legs[1]),
        MoveTo::create(kLeg, path.legs[2]),
        MoveTo::create(kLeg, path.legs[3]),
        CallFunc::create(holder,
                         [sparkle, start] {
                             // Emission ends before the jump back to the start.
                             sparkle->stop();
                             sparkle->setPosition(start);
                         }),
        DelayTime::create(path.rest),
    })));
}
