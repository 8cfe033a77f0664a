#pragma once
// Scene files read once and kept, keyed by full path: loading a tree and creating timelines of a
// file many times (two timelines per girl, several girls) parses its text once.

#include "engine/scenefile/SceneFile.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace tg {

class SceneFileCache {
public:
    static SceneFileCache& instance();

    struct Result {
        std::shared_ptr<const SceneFile> file; // null on a fault
        std::string fullPath;                  // "" when the name was not found
        std::string fault;                     // what went wrong when file is null
    };
    // The checked file for name, resolved through the search folders. Faults are not kept, so
    // a corrected file is read afresh.
    Result get(const std::string& name);

    // Forgets every file (a rewritten file is read again); files in use stay alive with their users.
    void clear();
    std::size_t count() const { return files_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const SceneFile>> files_;
};

} // namespace tg
