/*
 * The latest construction takes the slot; destroying an older instance leaves the newer one
 * registered.
 */
#include "engine/platform/Application.h"

namespace tg {

namespace {
Application* gCurrent = nullptr;
}

Application::Application() {
    gCurrent = this;
}

Application::~Application() {
    if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::instance() {
    return gCurrent;
}

} // namespace tg
