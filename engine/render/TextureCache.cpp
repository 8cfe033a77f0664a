#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace tg {

TextureCache& TextureCache::instance() {
    // Never destroyed: textures may still be released by nodes torn down at exit.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    const FileUtils& files = FileUtils::instance();
    const std::string path = files.fullPathForFilename(name);
    std::string fault;
    if (path.empty()) {
        fault = "not found in the search folders";
    } else {
        if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
        const std::vector<std::uint8_t> bytes = files.getDataFromFile(path);
        Image image;
        if (decodePng(bytes.data(), bytes.size(), image, fault)) {
            Texture* texture = Texture::createWithImage(std::move(image), path);
            if (texture) {
                textures_.emplace(path, RefPtr<Texture>(texture));
                return texture;
            }
            fault = "empty picture";
        }
    }
    if (reported_.insert(name).second) {
        const std::string where = path.empty() ? "" : " (" + path + ")";
        TG_LOG_ERROR("picture \"%s\"%s: %s; drawing a placeholder", name.c_str(), where.c_str(), fault.c_str());
    }
    return Texture::createPlaceholder(name);
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(FileUtils::instance().fullPathForFilename(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    reported_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace tg
