#pragma once
// Plays a parsed scenario script against the running game and writes what it dumps as JSON
// lines, one object a line (docs/scenario-format.md).

#include "engine/base/Types.h"
#include "engine/scenario/ScenarioScript.h"
#include "platform/shared/ScenarioHost.h"

#include <iosfwd>
#include <string>
#include <typeinfo>
#include <vector>

namespace tg {
class Node;
}

namespace tg::host {

// The readable C++ name of a type ("GamePlaySceneSpa").
std::string demangled(const std::type_info& type);
// The class that names the running scene: the class of the layer a plain scene holds, else the
// scene's own class; "" when nothing runs.
std::string runningSceneClass();

class ScenarioRunner {
public:
    ScenarioRunner(ScenarioHost& host, std::ostream& out) : host_(host), out_(out) {}

    // Plays the steps in order. Answers whether every step went well; a failed step writes an
    // error line and the run goes on. Stops early when the game ends.
    bool run(const std::vector<ScenarioStep>& steps);

private:
    bool play(const ScenarioStep& step);
    bool resolve(const ScenarioTarget& target, Vec2& out, const ScenarioStep& step);
    bool stepFrames(int frames);
    void dumpScene(const ScenarioStep& step);
    bool dumpNode(const ScenarioStep& step);
    bool dumpSettings(const ScenarioStep& step);
    bool dumpSounds(const ScenarioStep& step);
    bool dumpFrame(const ScenarioStep& step);
    bool runCommand(const ScenarioStep& step);
    void error(const ScenarioStep& step, const std::string& what);
    void write(const std::string& jsonLine);

    ScenarioHost& host_;
    std::ostream& out_;
    Vec2 touchAt_;
    bool touching_ = false;
    int failures_ = 0;
};

} // namespace tg::host
