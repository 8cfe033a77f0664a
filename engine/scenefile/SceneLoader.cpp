#include "engine/scenefile/SceneLoader.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <unordered_set>

namespace tg {

namespace {

// One load: the fault of the file being built, and the chain of files being built (to catch
// reference loops).
struct Build {
    std::string fault;
    std::vector<std::string> chain;     // full paths
    std::vector<std::string> chainName; // as the files name each other, for messages

    Node* fail(const std::string& what) {
        if (fault.empty()) fault = what;
        return nullptr;
    }
};

// Common fields that are present; for a reference these override the referenced root's.
void applyFields(Node* node, const NodeSpec& spec) {
    if (spec.name) node->setName(*spec.name);
    if (spec.tag) node->setTag(*spec.tag);
    if (spec.position) node->setPosition(*spec.position);
    if (spec.anchor) node->setAnchorPoint(*spec.anchor);
    if (spec.size) node->setContentSize(*spec.size);
    if (spec.scale) node->setScale(spec.scale->x, spec.scale->y);
    if (spec.rotation) node->setRotation(*spec.rotation);
    if (spec.visible) node->setVisible(*spec.visible);
    if (spec.opacity) node->setOpacity(*spec.opacity);
    if (spec.color) node->setColor(*spec.color);
    if (spec.z) node->setLocalZOrder(*spec.z);
    if (spec.globalZ) node->setGlobalZOrder(*spec.globalZ);
    if (spec.userData) node->setUserData(*spec.userData);
}

Node* buildFile(const std::string& name, Build& build);

Node* buildNode(const NodeSpec& spec, Build& build) {
    Node* node = nullptr;
    switch (spec.kind) {
    case NodeKind::Ref: {
        node = buildFile(spec.file, build);
        if (!node) {
            // A missing or damaged part costs only its own place: the rest of the file still
            // loads, so a broken girl file leaves a menu without that girl, not without buttons.
            TG_LOG_ERROR("scene file '%s': the reference at %s cannot be placed (%s); placing an empty node",
                         build.chainName.back().c_str(), spec.where.c_str(), build.fault.c_str());
            build.fault.clear();
            node = Node::create();
        }
        applyFields(node, spec);
        return node;
    }
    case NodeKind::Node:
    case NodeKind::Bone:
        node = Node::create();
        break;
    case NodeKind::Sprite:
        node = spec.picture.empty() ? Sprite::create() : Sprite::create(spec.picture);
        break;
    case NodeKind::ProgressBar: {
        ProgressBar* bar = ProgressBar::create(spec.picture);
        bar->setPercentage(spec.percent);
        node = bar;
        break;
    }
    case NodeKind::Particle:
        node = ParticleSystem::create(spec.particle);
        break;
    }
    // Pictures and effects are anchored at their centre unless the file says otherwise.
    if (spec.kind != NodeKind::Node && spec.kind != NodeKind::Bone) node->setAnchorPoint({0.5f, 0.5f});
    applyFields(node, spec);
    for (const NodeSpec& childSpec : spec.children)
        node->addChild(buildNode(childSpec, build));
    return node;
}

Node* buildFile(const std::string& name, Build& build) {
    SceneFileCache::Result source = SceneFileCache::instance().get(name);
    std::string via;
    for (const std::string& n : build.chainName)
        via += "'" + n + "' -> ";
    if (source.fullPath.empty()) return build.fail(via + "'" + name + "': file not found");
    if (std::find(build.chain.begin(), build.chain.end(), source.fullPath) != build.chain.end())
        return build.fail("reference loop " + via + "'" + name + "'");
    if (!source.file) return build.fail(via + "'" + name + "': " + source.fault);
    build.chain.push_back(source.fullPath);
    build.chainName.push_back(name);
    Node* root = buildNode(source.file->root, build);
    build.chain.pop_back();
    build.chainName.pop_back();
    return root;
}

// The pictures of spec's subtree and of the files it references, each file walked once (which
// also ends reference loops). Faulty files are skipped here; the build reports them.
void collectPictures(const NodeSpec& spec, std::unordered_set<std::string>& walked,
                     std::vector<std::string>& out) {
    if (!spec.picture.empty()) out.push_back(spec.picture);
    if (spec.kind == NodeKind::Ref) {
        SceneFileCache::Result source = SceneFileCache::instance().get(spec.file);
        if (source.file && walked.insert(source.fullPath).second)
            collectPictures(source.file->root, walked, out);
    }
    for (const NodeSpec& child : spec.children)
        collectPictures(child, walked, out);
}

std::vector<RefPtr<Node>>& standIns() {
    static std::vector<RefPtr<Node>> nodes;
    return nodes;
}

} // namespace

Node* SceneLoader::load(const std::string& file, const std::vector<std::string>& alongWith) {
    // Decoded together before the nodes are made: the build then finds every picture cached.
    std::vector<std::string> pictures = picturesOf(file);
    pictures.insert(pictures.end(), alongWith.begin(), alongWith.end());
    TextureCache::instance().preload(pictures);
    Build build;
    Node* root = buildFile(file, build);
    if (root) return root;
    // Whatever was built before the fault is auto-released and goes with the next drain.
    TG_LOG_ERROR("scene file '%s': %s; loading an empty node", file.c_str(), build.fault.c_str());
    return Node::create();
}

std::vector<std::string> SceneLoader::picturesOf(const std::string& file) {
    std::vector<std::string> pictures;
    SceneFileCache::Result source = SceneFileCache::instance().get(file);
    if (!source.file) return pictures;
    std::unordered_set<std::string> walked{source.fullPath};
    collectPictures(source.file->root, walked, pictures);
    return pictures;
}

Node* SceneLoader::resolvePath(Node* from, const std::string& path) {
    if (!from || path.empty()) return from;
    return from->getChildByPath(path);
}

std::string SceneLoader::describeMissing(Node* from, const std::string& path) {
    if (!from) return "no node to look in";
    Node* node = from;
    std::string walked;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = std::min(path.find('/', begin), path.size());
        std::string link = path.substr(begin, end - begin);
        Node* next = node->getChildByName(link);
        if (!next) {
            std::string names;
            for (Node* child : node->getChildren())
                names += (names.empty() ? "'" : ", '") + child->getName() + "'";
            return "no child '" + link + "' in " +
                   (walked.empty() ? "'" + from->getName() + "'" : "'" + walked + "'") + " (it has " +
                   (names.empty() ? "no children" : names) + ")";
        }
        walked += (walked.empty() ? "" : "/") + link;
        node = next;
        begin = end + 1;
    }
    return "found";
}

void SceneLoader::keepStandIn(Node* node) {
    standIns().emplace_back(node);
}

void SceneLoader::releaseStandIns() {
    standIns().clear();
}

void SceneLoader::reportMissing(Node* from, const std::string& path, const std::string& file,
                                bool wrongType) {
    const std::string what =
        wrongType ? "is there but not of the kind asked for" : "is missing: " + describeMissing(from, path);
    const std::string where = file.empty() ? "below '" + (from ? from->getName() : std::string()) + "'"
                                           : "scene file '" + file + "'";
    TG_LOG_WARN("%s: child '%s' %s; using a detached empty node", where.c_str(), path.c_str(), what.c_str());
}

} // namespace tg
