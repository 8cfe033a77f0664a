/*
 * Registers each application as the current one on construction, so that instance() can find it.
 */
#include "engine/platform/Application.h"

#include <utility>

namespace tg {

namespace {
Application* gCurrent = nullptr;
}

Application::Application() {
    gCurrent = this;
}

Application::~Application() {
    // An older application's end leaves a newer one registered.
    if (gCurrent == this) gCurrent = nullptr;
}

void Application::setSystemLanguage(std::string code, bool fixed) {
    systemLanguage_ = std::move(code);
    languageFixed_ = fixed;
}

Application* Application::instance() {
    return gCurrent;
}

} // namespace tg
