/*
 * Maps names to full paths and keeps one texture per path, with failed files remembered by path
 * and logged faults by name. addImage tries the cached textures, then the known failures, and only
 * then reads the file; preload does the reading on workers and files the results through the same
 * keep and report on the calling thread. A name that resolves to no path never enters failed_,
 * which is why it is looked up again each time.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace tg {

namespace {

constexpr const char* kNotFound = "not found in the search folders";

// Reads and decodes one file; safe on a worker (reads only the file system).
bool readPicture(const std::string& path, Image& image, std::string& fault) {
    const std::vector<std::uint8_t> bytes = FileUtils::instance().getDataFromFile(path);
    return decodePng(bytes.data(), bytes.size(), image, fault);
}

} // namespace

TextureCache& TextureCache::instance() {
    // Never destroyed: textures may still be released by nodes torn down at exit.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) return placeholderFor(name, path, kNotFound);
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    // The stored fault is passed on because another name for the same file may not have been
    // logged yet.
    if (auto it = failed_.find(path); it != failed_.end()) return placeholderFor(name, path, it->second);
    Image image;
    std::string fault;
    const bool decoded = readPicture(path, image, fault);
    if (Texture* texture = keep(path, decoded, image, fault)) return texture;
    return placeholderFor(name, path, fault);
}

void TextureCache::preload(const std::vector<std::string>& names) {
    struct Job {
        // Points into the caller's names, which outlive the jobs because preload waits for them.
        const std::string* name;
        std::string path; // "" when the name is not found: nothing to read, a fault to report
        Image image;
        std::string fault;
        bool decoded = false;
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> queued;
    for (const std::string& name : names) {
        std::string path = FileUtils::instance().fullPathForFilename(name);
        // The insert runs last, so only paths that really need reading are queued. Names that were
        // not found skip this test and each get a job: "a.png", "a.png", "gone.png" make two jobs
        // if only the first exists.
        if (!path.empty() && (textures_.count(path) || failed_.count(path) || !queued.insert(path).second))
            continue;
        jobs.push_back({&name, std::move(path), {}, {}, false});
    }
    // The calling thread waits in forEach, so nothing changes the search folders meanwhile.
    WorkerPool::instance().forEach(jobs.size(), [&jobs](std::size_t i) {
        // Each index writes to its own job alone, and jobs no longer grows, so the workers need no
        // lock.
        Job& job = jobs[i];
        if (!job.path.empty()) job.decoded = readPicture(job.path, job.image, job.fault);
    });
    // In the order of names, as a series of addImage calls would log and cache them.
    for (Job& job : jobs) {
        if (job.path.empty())
            report(*job.name, job.path, kNotFound);
        else if (!keep(job.path, job.decoded, job.image, job.fault))
            report(*job.name, job.path, job.fault);
    }
}

// Callers have already ruled out a cached or failed entry for path, so emplace adds a new one. The
// RefPtr is the cache's own reference, which keeps the texture alive past its auto-release.
Texture* TextureCache::keep(const std::string& path, bool decoded, Image& image, std::string& fault) {
    if (decoded) {
        if (Texture* texture = Texture::createWithImage(std::move(image), path)) {
            textures_.emplace(path, RefPtr<Texture>(texture));
            return texture;
        }
        fault = "empty picture";
    }
    failed_.emplace(path, fault);
    return nullptr;
}

void TextureCache::report(const std::string& name, const std::string& path, const std::string& fault) {
    if (!reported_.insert(name).second) return;
    const std::string where = path.empty() ? "" : " (" + path + ")";
    TG_LOG_ERROR("picture \"%s\"%s: %s; drawing a placeholder", name.c_str(), where.c_str(), fault.c_str());
}

Texture* TextureCache::placeholderFor(const std::string& name, const std::string& path,
                                      const std::string& fault) {
    report(name, path, fault);
    // The placeholder carries the requested name, since path may be empty.
    return Texture::createPlaceholder(name);
}

Texture* TextureCache::addWrittenImage(const std::string& path, Image image) {
    const std::string key = FileUtils::instance().fullPathForFilename(path);
    Texture* texture = Texture::createWithImage(std::move(image), path);
    // A refused image or an unresolved path changes nothing in the cache; in the second case the
    // caller still gets the texture.
    if (!texture || key.empty()) return texture;
    // A stale failure would resurface as a placeholder once removeUnusedTextures had dropped this
    // texture.
    failed_.erase(key);
    // Unlike emplace, this replaces a picture cached from the file's earlier contents.
    textures_.insert_or_assign(key, RefPtr<Texture>(texture));
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    // An unresolved name gives an empty key, under which nothing is ever stored.
    auto it = textures_.find(FileUtils::instance().fullPathForFilename(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    failed_.clear();
    reported_.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference. Remembered failures and reported names stay,
    // unlike in removeAllTextures.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace tg
