#pragma once
// Builds node trees from scene files (docs/scene-format.md) and looks children up by path.
//
//   Node* root = SceneLoader::load("DressUp.csb");
//   Sprite* skin = SceneLoader::find<Sprite>(girl, "MainBone/BodyUpperBone/Neckle", "DressUpGirl1.csb");

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace tg {

class SceneLoader {
public:
    // The tree of file, resolved through the search folders (auto-released, never nullptr).
    // A faulty file logs the file and the fault and yields an empty node. A reference that
    // cannot be placed (its file missing or faulty, or closing a loop) is logged the same way and
    // placed as an empty node with the reference's own fields; the rest of the tree loads.
    // The file's pictures are decoded together first (TextureCache::preload), and alongWith with
    // them: pictures the caller shows right after, so that all of them wait for one slowest
    // picture on the worker pool instead of one a batch.
    static Node* load(const std::string& file, const std::vector<std::string>& alongWith = {});
    // The pictures that file's tree shows (sprites and bars, through its references), as the
    // files name them; empty when file is missing or faulty.
    static std::vector<std::string> picturesOf(const std::string& file);

    // The node at path below from: a chain of child names ("frame/pic"; "" is from itself);
    // nullptr when a link is missing or from is nullptr.
    static Node* resolvePath(Node* from, const std::string& path);
    // Says which link of path is missing below from and which names exist there, for messages.
    static std::string describeMissing(Node* from, const std::string& path);

    // The node at path below from, as a T. When it is missing (or not a T) logs file, the path
    // and the names that exist, and answers a detached empty T instead; never nullptr. The
    // stand-in is kept alive for the rest of the run so plain references to it stay valid.
    template <class T = Node>
    static T* find(Node* from, const std::string& path, const std::string& file = "") {
        if (T* found = dynamic_cast<T*>(resolvePath(from, path))) return found;
        T* standIn = T::create();
        keepStandIn(standIn);
        reportMissing(from, path, file, resolvePath(from, path) != nullptr);
        return standIn;
    }
    // Forgets the kept stand-ins (tests).
    static void releaseStandIns();

private:
    static void keepStandIn(Node* node);
    static void reportMissing(Node* from, const std::string& path, const std::string& file, bool wrongType);
};

} // namespace tg
