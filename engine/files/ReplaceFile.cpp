/*
 * Replaces a file by way of a temporary neighbour and a rename. beside() creates the neighbour
 * under a random name with the target's permissions, the caller writes to its descriptor, and
 * commit() renames it over the target. The descriptor marks ownership: while it is not negative,
 * the destructor closes and unlinks the file, so giving up midway needs no clean-up.
 * removeLeftovers() covers processes that ended before the destructor could run.
 */
#include "engine/files/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tg {

namespace {

constexpr std::size_t kSuffixLength = 6;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Letters and digits, fresh for each try.
std::string randomSuffix() {
    // One generator for each thread, so concurrent calls share no state.
    thread_local std::mt19937 random(std::random_device{}());
    std::string out(kSuffixLength, 'x');
    for (char& c : out)
        c = kLetters[random() % (sizeof kLetters - 1)];
    return out;
}

} // namespace

bool writeAll(int fd, const std::string& text) {
    // write() may take only part: if 4 of 10 bytes go out, done is 4 and the next call offers the
    // other 6.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string NewFile::folderOf(const std::string& path) {
    // "a/b.json" gives "a", "/b.json" gives "/" and "b.json" gives ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void NewFile::removeLeftovers(const std::string& path, const std::string& tag) {
    const std::string folder = folderOf(path);
    const std::size_t slash = path.rfind('/');
    // Directory entries carry no folder part, so "saves/a.json" with the tag "tmp" gives the
    // prefix "a.json.tmp-".
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + "." + tag + "-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Exactly the form beside() makes: a player's "settings.json.tmp-ab.txt" is not ours.
        if (name.size() == prefix.size() + kSuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
            name.find_first_not_of(kLetters, prefix.size()) == std::string::npos)
            ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

NewFile NewFile::beside(const std::string& path, const std::string& tag) {
    NewFile file;
    file.target_ = path;
    constexpr int kTries = 100;
    for (int i = 0; i < kTries && file.fd_ < 0; ++i) {
        file.name_ = path + "." + tag + "-" + randomSuffix();
        file.fd_ = ::open(file.name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try with a new suffix; other errors end the
        // loop.
        if (file.fd_ < 0 && errno != EEXIST) break;
    }
    if (file.fd_ < 0) {
        file.error_ = "cannot create " + file.name_ + ": " + std::strerror(errno);
        return file;
    }
    struct stat current {};
    // lstat() does not follow a link at path, so a link's target lends no permissions. fchmod() is
    // needed because the umask narrows the mode given to open() but not this one.
    if (::lstat(path.c_str(), &current) == 0 && S_ISREG(current.st_mode) &&
        ::fchmod(file.fd_, current.st_mode & 07777) != 0) {
        file.error_ =
            "cannot give " + file.name_ + " the permissions of " + path + ": " + std::strerror(errno);
        ::close(file.fd_);
        ::unlink(file.name_.c_str());
        file.fd_ = -1;
    }
    return file;
}

NewFile::NewFile(NewFile&& other) noexcept
    : fd_(other.fd_), target_(std::move(other.target_)), name_(std::move(other.name_)),
      error_(std::move(other.error_)) {
    // Keeps the moved-from object from closing and unlinking the file that the new one now owns.
    other.fd_ = -1;
}

NewFile::~NewFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(name_.c_str());
}

std::string NewFile::commit(bool durable) {
    if (fd_ < 0) return error_.empty() ? "no file to commit" : error_;
#ifdef __EMSCRIPTEN__
    // The web build's files live in memory, copied to the browser's storage by the page after
    // each settings write; its fsync would instead suspend the game until that copy is done,
    // which a call from the page between frames cannot do at all.
    durable = false;
#endif
    // Ownership ends here, so the destructor will not close the descriptor again; failures up to
    // and including the rename unlink the new file themselves.
    const int fd = fd_;
    fd_ = -1;
    // The content is flushed before the rename, or a power cut could leave the target's name on
    // incomplete data.
    if (durable && ::fsync(fd) != 0) {
        const std::string error = std::strerror(errno);
        ::close(fd);
        ::unlink(name_.c_str());
        return "cannot write " + name_ + ": " + error;
    }
    if (::close(fd) != 0 || std::rename(name_.c_str(), target_.c_str()) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(name_.c_str());
        return "cannot replace " + target_ + ": " + error;
    }
    if (!durable) return "";
    // The rename itself is durable only once the folder is flushed.
    const std::string folder = folderOf(target_);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return "cannot open the folder " + folder + ": " + std::strerror(errno);
    const bool synced = ::fsync(dir) == 0;
    const std::string error = synced ? "" : std::strerror(errno);
    ::close(dir);
    return synced ? "" : "cannot flush the folder " + folder + ": " + error;
}

} // namespace tg
