/*
 * Keeps one process-wide list of named commands, in which a name occurs at most once because
 * adding it first removes the old entry.
 */
#include "engine/scenario/ScenarioCommands.h"

#include <algorithm>

namespace tg {

ScenarioCommands& ScenarioCommands::instance() {
    static ScenarioCommands commands;
    return commands;
}

void ScenarioCommands::add(const std::string& name, const std::string& usage, Handler handler) {
    remove(name);
    entries_.push_back({name, usage, std::move(handler)});
}

void ScenarioCommands::remove(const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

// The pointer reaches into entries_, so it must not be kept across an add or remove.
const ScenarioCommands::Entry* ScenarioCommands::find(const std::string& name) const {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

} // namespace tg
