#include "engine/system/UrlOpener.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tg {

namespace {
std::unique_ptr<UrlOpener>& installed() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<DesktopUrlOpener>();
    return opener;
}
} // namespace

UrlOpener& UrlOpener::instance() { return *installed(); }

void UrlOpener::install(std::unique_ptr<UrlOpener> opener) {
    installed() = opener ? std::move(opener) : std::make_unique<DesktopUrlOpener>();
}

std::vector<std::string> DesktopUrlOpener::commandFor(const std::string& url) {
    if (url.empty() || url.front() == '-' || url.find_first_of("\r\n") != std::string::npos) return {};
    return {"xdg-open", url};
}

bool DesktopUrlOpener::open(const std::string& url) {
    const std::vector<std::string> command = commandFor(url);
    if (command.empty()) {
        TG_LOG_ERROR("url: refused to open \"%s\"", url.c_str());
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A page starts no programs: the web host installs its own opener.
    TG_LOG_ERROR("url: no way to open \"%s\" here", url.c_str());
    return false;
#else
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        TG_LOG_ERROR("url: cannot run %s for \"%s\": %s", argv[0], url.c_str(), std::strerror(error));
        return false;
    }
    // xdg-open may live as long as the application it starts; waiting for it in the background
    // keeps the frame loop going and leaves no zombie.
    std::thread([pid, url] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            TG_LOG_WARN("url: xdg-open could not open \"%s\" (status %d)", url.c_str(), status);
    }).detach();
    return true;
#endif
}

bool RecordingUrlOpener::open(const std::string& url) {
    opened_.push_back(url);
    return true;
}

} // namespace tg
