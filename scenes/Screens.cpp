/*
 * Keeps one table of scene factories and makes a new scene from the matching entry at each
 * request. Until install() has run, every entry is null.
 */
#include "scenes/Screens.h"

#include "engine/base/Log.h"

namespace screens {

namespace {
Table installed;

tg::Scene* make(Factory factory, const char* screen) {
    if (factory) return factory();
    TG_LOG_ERROR("no %s in the table of screens", screen);
    return nullptr;
}
} // namespace

void install(const Table& table) {
    // Copied, so the caller's table need not outlive the call.
    installed = table;
}

tg::Scene* splash() {
    return make(installed.splash, "splash");
}

tg::Scene* mainMenu() {
    return make(installed.mainMenu, "main menu");
}

tg::Scene* map() {
    return make(installed.map, "map");
}

tg::Scene* corner() {
    return make(installed.corner, "grown-ups' corner");
}

tg::Scene* level(int n) {
    // Checked first because n - 1 is the index: 1 to 6 become 0 to 5.
    if (n < 1 || n > kLevelCount) return nullptr;
    return make(installed.levels[n - 1], "level");
}

} // namespace screens
