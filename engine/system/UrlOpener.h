#pragma once
// Opens a link with the platform (a store page, a web page). UrlOpener::instance() answers the
// installed form: the platform's host installs its own (the desktop's: platform/desktop/LinkOpener);
// until then links open nowhere (one log line each); tests install the recording one. Main thread.

#include <memory>
#include <string>
#include <vector>

namespace tg {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    static UrlOpener& instance();
    // Takes ownership; nullptr goes back to the form that opens nothing.
    static void install(std::unique_ptr<UrlOpener> opener);

    // Hands url to the platform; false when it could not even be handed over (logged).
    // Whether an application then opens it is not known here.
    virtual bool open(const std::string& url) = 0;

protected:
    UrlOpener() = default;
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
