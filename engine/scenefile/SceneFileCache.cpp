/*
 * Turns a scene file name into its full path and answers the parsed file stored under that path,
 * reading and parsing the text only on a miss. Names that resolve to one path share one parsed
 * file.
 */
#include "engine/scenefile/SceneFileCache.h"

#include "engine/files/FileUtils.h"

namespace tg {

SceneFileCache& SceneFileCache::instance() {
    static SceneFileCache cache;
    return cache;
}

SceneFileCache::Result SceneFileCache::get(const std::string& name) {
    Result result;
    FileUtils& files = FileUtils::instance();
    result.fullPath = files.fullPathForFilename(name);
    if (result.fullPath.empty()) {
        result.fault = "file not found";
        return result;
    }
    if (auto it = files_.find(result.fullPath); it != files_.end()) {
        result.file = it->second;
        return result;
    }
    std::optional<SceneFile> parsed =
        SceneFile::parse(files.getStringFromFile(result.fullPath), result.fault);
    // parse() has filled in the fault by now, and fullPath stays set, which tells a faulty file
    // from one not found.
    if (!parsed) return result;
    result.file = std::make_shared<const SceneFile>(std::move(*parsed));
    files_.emplace(result.fullPath, result.file);
    return result;
}

void SceneFileCache::clear() {
    files_.clear();
}

} // namespace tg
