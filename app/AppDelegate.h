#pragma once
// The launch handler: what the game does when the engine has started it, and when the app
// goes to the background and comes back.

#include "engine/platform/Application.h"

class AppDelegate : public tg::Application {
public:
    // Sets up the view and the folders, installs the table of screens, writes the launch keys,
    // asks for a banner and runs the privacy-policy scene. Always answers true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop (drawing, actions and schedules); sound is left alone.
    void applicationDidEnterBackground() override;
    // Starts the frame loop again.
    void applicationWillEnterForeground() override;
    // Quits at once, or behind the grown-ups' question when the exit lock is on.
    bool applicationShouldQuit() override;
    // The game's own stand-in (VideoStandIn); a second one while one plays is dropped.
    void showRewardedVideo(std::function<void()> watched) override;
};
