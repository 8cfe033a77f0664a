/*
 * Chooses between ending the director now and handing that ending to the question as a callback.
 */
#include "scenes/ExitLock.h"

#include "engine/scene/Director.h"
#include "scenes/GrownUpsQuestion.h"
#include "services/CornerSettings.h"

bool quitBehindExitLock() {
    tg::Director& director = tg::Director::instance();
    // With no scene running the game ends even when the lock is on.
    if (!CornerSettings::current().exitLock || !director.getRunningScene()) {
        director.end();
        return true;
    }
    GrownUpsQuestion::ask([] { tg::Director::instance().end(); });
    return false;
}
