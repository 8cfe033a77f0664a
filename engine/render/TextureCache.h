#pragma once
// Pictures by name: PNG files found through the file search folders, decoded once and kept by
// their full path until a purge. Main thread only.

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace tg {

class Texture;

class TextureCache {
public:
    static TextureCache& instance();

    // The texture of a PNG named relative to the search folders (or by an absolute path). Kept by
    // the cache until a purge: retain it to keep it longer. A missing or broken file logs one line
    // and answers a fresh placeholder (auto-released, never cached): never nullptr.
    Texture* addImage(const std::string& name);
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
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    // Names already reported missing or broken since the last purge (one line each).
    std::unordered_set<std::string> reported_;
};

} // namespace tg
