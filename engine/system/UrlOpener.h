#pragma once
// Opens a link with the platform (a store page, a web page). UrlOpener::instance() answers the
// installed form: the desktop one by default; tests install the recording one. Main thread.

#include <memory>
#include <string>
#include <vector>

namespace tg {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    static UrlOpener& instance();
    // Takes ownership; nullptr goes back to the desktop form.
    static void install(std::unique_ptr<UrlOpener> opener);

    // Hands url to the platform; false when it could not even be handed over (logged).
    // Whether an application then opens it is not known here.
    virtual bool open(const std::string& url) = 0;

protected:
    UrlOpener() = default;
};

// Runs `xdg-open URL` as its own process (posix_spawnp with an argument vector, never a shell)
// and does not wait for it; the child is reaped in the background.
class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
    // The argument vector for url: {"xdg-open", url}; empty when url is refused (empty, a line
    // break, or a leading '-' that xdg-open would take for an option).
    static std::vector<std::string> commandFor(const std::string& url);
};

// Opens nothing; remembers every url in order.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private:
    std::vector<std::string> opened_;
};

} // namespace tg
