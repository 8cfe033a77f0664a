#pragma once
// Where files are: the asset root with its search folders, and the per-user writable folder.
//
// A name is looked up under the default root first, then under each search folder in the order
// they were added (relative folders are taken under the root, absolute ones as they are):
// with the search folder "sounds", "welcome.mp3" finds <root>/sounds/welcome.mp3, and
// "sounds/welcome.mp3" finds the same file directly under the root.
//
// A language folder (relative to the root) is searched before all of that, the same way: with
// "languages/fr/", "sounds/welcome.mp3" finds <root>/languages/fr/sounds/welcome.mp3 when the
// language has its own, else the shared file.
//
// The writable folder is $TWIRLGALA_HOME when set, else $XDG_DATA_HOME/twirlgala, else
// ~/.local/share/twirlgala; it is created when first asked for. Used from the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tg {

class FileUtils {
public:
    static FileUtils& instance();

    // The asset root (stored ending with '/'); the current directory until set.
    void setDefaultRoot(const std::string& dir);
    const std::string& getDefaultRoot() const { return root_; }

    // Appended after the root and the folders before it; relative to the root or absolute.
    void addSearchPath(const std::string& folder);
    void setSearchPaths(std::vector<std::string> folders);
    std::vector<std::string> getSearchPaths() const { return searchPaths_; }
    // Searched first, with the relative search folders inside it; "" searches the shared tree alone.
    // A folder not used before is fetched first where a platform has to (setFolderFetcher).
    void setLanguageFolder(const std::string& folder);
    // How a platform brings a folder of the asset tree in before it is searched (the web page
    // fetches a language's on demand); none where the whole tree is there. Called once a folder.
    void setFolderFetcher(std::function<void(const std::string& folder)> fetch);
    const std::string& getLanguageFolder() const { return language_; }

    // Asked about each candidate path that is not there before it is passed over: a host that
    // brings the asset tree in parts (the web page, a level's pack when it is first needed)
    // answers true once it has put the file there. None by default; an empty one removes it.
    void setMissingFileHandler(std::function<bool(const std::string& path)> handler);

    // The full path of the first regular file that matches name; "" when none does.
    // An absolute name is answered as it is when the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file, by name; "" (or no bytes) when missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;

    // Ends with '/'; the folder exists (a failure to create it is logged once).
    std::string getWritablePath() const;
    // Replaces the writable folder (kept absolute, a '/' added when missing); created when missing.
    // "" goes back to the folder the environment names.
    void setWritablePath(const std::string& dir);
    // Removes a file of the writable folder (name relative to it); true when it is gone (or was
    // never there). Never follows a link out of the folder: a link is removed, not its target.
    bool removeWritableFile(const std::string& name) const;
    // The folder the environment names, without creating it (ends with '/').
    static std::string writablePathFromEnvironment();

    // Back to the start: current directory as root, no search folders, no language folder, no
    // missing-file handler, writable folder from the environment.
    void reset();

private:
    FileUtils();
    // The candidate folders in search order, each ending with '/'.
    std::vector<std::string> searchFolders() const;
    bool isThere(const std::string& path) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string language_; // ends with '/' when set
    std::function<bool(const std::string&)> missing_;
    std::function<void(const std::string&)> fetch_;
    std::vector<std::string> fetched_;
    mutable std::optional<std::string> writable_; // decided on first use
};

} // namespace tg
