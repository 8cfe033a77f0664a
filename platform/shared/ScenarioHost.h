#pragma once
// What the scenario runner needs of the host that runs the game: frames one at a time, the count
// so far, and the last drawn frame as a PNG file. The desktop host and the web host are both one.

#include <cstdint>
#include <string>

namespace tg::host {

class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;
    // One frame: pending input, one director step, the frame shown. False once the game has ended.
    virtual bool stepFrame() = 0;
    // The last drawn frame as a PNG file; false with why.
    virtual bool saveFrame(const std::string& path, std::string& error) = 0;
    virtual std::uint64_t framesRun() const = 0;
};

} // namespace tg::host
