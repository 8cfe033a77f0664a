/*
 * Turns file names into full paths by trying a list of folders in order, reads whole files through
 * those paths, and picks the folder for saved data. The list is rebuilt from the root, language
 * and search paths at each lookup of a relative name, so a change to them applies from the next
 * lookup on.
 */
#include "engine/files/FileUtils.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tg {

namespace fs = std::filesystem;

namespace {

// An empty dir becomes "/", the top of the file system, so a caller for whom empty means "none"
// must test for it first, as setLanguageFolder does.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// Full paths handed out must name the same file wherever they are used again: a relative folder
// would be searched for through the asset folders.
std::string absoluteFolder(const std::string& dir) {
    std::error_code ignored;
    // Empty means the current folder. When no absolute path can be formed, dir is kept as given.
    const fs::path absolute = fs::absolute(dir.empty() ? "." : dir, ignored);
    return withSlash(absolute.empty() ? dir : absolute.lexically_normal().string());
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string currentFolder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string("./") : withSlash(here.string());
}

// A variable that is set but empty counts as unset.
const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

void ensureFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        TG_LOG_ERROR("files: cannot create the writable folder %s: %s", dir.c_str(), ec.message().c_str());
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

FileUtils::FileUtils() {
    reset();
}

// The folder fetcher and its list of folders already fetched survive a reset.
void FileUtils::reset() {
    root_ = currentFolder();
    searchPaths_.clear();
    language_.clear();
    missing_ = nullptr;
    writable_.reset();
}

void FileUtils::setDefaultRoot(const std::string& dir) {
    root_ = absoluteFolder(dir);
}

void FileUtils::addSearchPath(const std::string& folder) {
    searchPaths_.push_back(folder);
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
}

void FileUtils::setLanguageFolder(const std::string& folder) {
    language_ = folder.empty() ? "" : withSlash(folder);
    if (language_.empty() || !fetch_ ||
        std::find(fetched_.begin(), fetched_.end(), language_) != fetched_.end())
        return;
    // Recorded before the call, so a fetcher that sets the same language again does not start a
    // second fetch.
    fetched_.push_back(language_);
    fetch_(language_);
}

void FileUtils::setFolderFetcher(std::function<void(const std::string&)> fetch) {
    fetch_ = std::move(fetch);
    // A new fetcher has fetched nothing yet, so it is called again for folders the previous one
    // handled, the next time each is set.
    fetched_.clear();
}

// Language folders come before shared ones, so a translated file wins. With root "/a/", language
// "languages/fr/" and search path "ui" the order is /a/languages/fr/, /a/languages/fr/ui/, /a/,
// /a/ui/. An absolute search path has no language variant and appears only in the second half.
std::vector<std::string> FileUtils::searchFolders() const {
    std::vector<std::string> folders;
    if (!language_.empty()) {
        folders.push_back(root_ + language_);
        for (const std::string& p : searchPaths_)
            if (!isAbsolute(p)) folders.push_back(withSlash(root_ + language_ + p));
    }
    folders.push_back(root_);
    for (const std::string& p : searchPaths_)
        folders.push_back(withSlash(isAbsolute(p) ? p : root_ + p));
    return folders;
}

void FileUtils::setMissingFileHandler(std::function<bool(const std::string& path)> handler) {
    missing_ = std::move(handler);
}

bool FileUtils::isThere(const std::string& path) const {
    // The handler is asked about each candidate not on disk, before later folders are tried; its
    // true counts only if the file is then really there.
    return isRegularFile(path) || (missing_ && missing_(path) && isRegularFile(path));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isThere(name) ? name : "";
    for (const std::string& folder : searchFolders()) {
        const std::string candidate = folder + name;
        if (isThere(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

namespace {
// The whole file in one read (pictures are loaded by the dozen: no byte-wise stream copies).
template <class Bytes> Bytes readWhole(const std::string& path) {
    Bytes bytes;
    if (path.empty()) return bytes;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return bytes;
    // The stream was opened at its end, so the position is the file's size; -1 on failure and 0
    // for an empty file both give an empty result.
    const std::streamoff size = in.tellg();
    if (size <= 0) return bytes;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}
} // namespace

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(name));
}

std::string FileUtils::writablePathFromEnvironment() {
    if (const char* home = nonEmptyEnv("TWIRLGALA_HOME")) return absoluteFolder(home);
    // A relative XDG_DATA_HOME is invalid and is ignored, as the base-directory rules say.
    if (const char* data = nonEmptyEnv("XDG_DATA_HOME"); data && isAbsolute(data))
        return withSlash(data) + "twirlgala/";
    if (const char* home = nonEmptyEnv("HOME")) return withSlash(home) + ".local/share/twirlgala/";
    return currentFolder() + ".twirlgala/";
}

std::string FileUtils::getWritablePath() const {
    // Worked out on first use and then kept, so later changes to the environment count only after
    // reset() or setWritablePath("").
    if (!writable_) {
        writable_ = writablePathFromEnvironment();
        ensureFolder(*writable_);
    }
    return *writable_;
}

void FileUtils::setWritablePath(const std::string& dir) {
    if (dir.empty()) {
        writable_.reset();
        return;
    }
    writable_ = absoluteFolder(dir);
    ensureFolder(*writable_);
}

bool FileUtils::removeWritableFile(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos) return false;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so that also answers true.
    std::filesystem::remove(getWritablePath() + name, ec);
    return !ec;
}

} // namespace tg
