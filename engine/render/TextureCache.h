#pragma once
// Pictures by name: PNG files found through the file search folders, decoded once and kept by
// their full path until a purge. Main thread only (preload decodes on the worker pool, but only
// the calling thread touches the cache).

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tg {

class Texture;

class TextureCache {
public:
    static TextureCache& instance();

    // The texture of a PNG named relative to the search folders (or by an absolute path). Kept by
    // the cache until a purge: retain it to keep it longer. A missing or broken file logs one line
    // and answers a fresh placeholder (auto-released, never cached): never nullptr. A broken file
    // is not read again until a purge; a missing one is looked for at every call.
    Texture* addImage(const std::string& name);
    // Decodes every picture of names that is not cached yet, in parallel on the worker pool, and
    // caches them; returns when all are in. Each file is read once however often it is named. A
    // missing or broken one logs what addImage would, once; addImage then answers its placeholder
    // without reading it again. The cache ends up as a series of addImage calls would leave it.
    void preload(const std::vector<std::string>& names);
    // Caches image as the picture of the file at path (which must exist; a screen capture just
    // written from these very pixels), in place of any cached one: the next addImage of path reads
    // nothing. Answers the texture.
    Texture* addWrittenImage(const std::string& path, Image image);
    // The cached texture of name, or nullptr (no file is read).
    Texture* getTextureForKey(const std::string& name) const;

    // Drops the cache's own references: textures still in use elsewhere (a picture on screen)
    // live on, and the next addImage of any name reads its file afresh.
    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    // Textures the cache holds.
    std::size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;
    // Logs the fault of name once (until a purge).
    void report(const std::string& name, const std::string& path, const std::string& fault);
    // report, then a placeholder for name (auto-released).
    Texture* placeholderFor(const std::string& name, const std::string& path, const std::string& fault);
    // Takes a decoded file: the texture cached under path, or nullptr with the fault remembered.
    Texture* keep(const std::string& path, bool decoded, Image& image, std::string& fault);

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    // Files that could not be read or decoded since the last purge, and why (not read again).
    std::unordered_map<std::string, std::string> failed_;
    // Names already reported missing or broken since the last purge (one line each).
    std::unordered_set<std::string> reported_;
};

} // namespace tg
