#pragma once
// The app as the host sees it: the host starts the engine, calls applicationDidFinishLaunching
// once, and reports the app going to the background and coming back. The game's launch handler
// derives from it; the host owns the instance.

#include <functional>
#include <string>

namespace tg {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The app has started: set up the view and run the first scene. Answers whether to keep running.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background (minimised or hidden window).
    virtual void applicationDidEnterBackground() = 0;
    // The app is about to come back to the foreground.
    virtual void applicationWillEnterForeground() = 0;

    // The player asked to quit (the window's close button, Alt+F4). True: quit now; false: the
    // app has taken the request and ends the game itself if it decides to (Director::end).
    virtual bool applicationShouldQuit() { return true; }
    // The app's other side wants a rewarded video played; watched runs once it has been seen to
    // its end. Without a stand-in of the app's own, it counts as watched at once.
    virtual void showRewardedVideo(std::function<void()> watched) { watched(); }

    // The language the host found the player's system (or browser) asks for, a code of the
    // app's own; fixed when the command line named it, so it holds over any choice of the app's.
    // Set before the launch.
    void setSystemLanguage(std::string code, bool fixed);
    const std::string& systemLanguage() const { return systemLanguage_; }
    bool isLanguageFixed() const { return languageFixed_; }

    // The application constructed most recently, while it lives; nullptr otherwise.
    static Application* instance();

private:
    std::string systemLanguage_;
    bool languageFixed_ = false;
};

} // namespace tg
