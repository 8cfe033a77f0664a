#pragma once
// Named scenario commands that other modules add to the scenario runner, so that a script can say
// `message returnFromUnity {"code":0}` without the runner knowing the bridge. A command line in a
// script is its name followed by its arguments (quoted words stay whole).

#include <functional>
#include <string>
#include <vector>

namespace tg {

class ScenarioCommands {
public:
    // Runs the command on the main thread between frames. Answers "" on success, otherwise what
    // went wrong (the runner writes it as an error line and the run fails).
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;

    struct Entry {
        std::string name;
        std::string usage; // one line for --help and error messages, e.g. "message NAME [JSON]"
        Handler handler;
    };

    static ScenarioCommands& instance();

    // What a command reports: each write() while its handler runs becomes one output line, the
    // runner's usual fields (line, frame, time) followed by the members of objectJson, a JSON
    // object's text such as {"dump":"sent","messages":[]}. Outside a handler it is dropped.
    using Output = std::function<void(const std::string& objectJson)>;
    void setOutput(Output output) { output_ = std::move(output); } // the runner, around each handler
    void write(const std::string& objectJson) const {
        if (output_) output_(objectJson);
    }

    // Adds or replaces the command called name (a word without spaces that is not a built-in verb).
    void add(const std::string& name, const std::string& usage, Handler handler);
    void remove(const std::string& name);
    // nullptr when there is no such command.
    const Entry* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    Output output_;
};

} // namespace tg
