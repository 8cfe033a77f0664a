#pragma once
// One running game a writable folder: an advisory lock (flock) on a file in the folder, held for as
// long as the game runs. The kernel lets go of it when the process ends, however it ends, so a
// killed game never leaves the folder locked.
//
//   std::string why;
//   FolderLock lock = FolderLock::take(folder, why);
//   if (!lock) ... why says whether another game holds it or the lock file could not be made

#include <string>

namespace tg {

class FolderLock {
public:
    // The lock file's name inside the folder.
    static constexpr const char* kFileName = "twirlgala.lock";

    // Takes the folder's lock without waiting. On failure, heldElsewhere() tells another process
    // holds it, and why says so in words.
    static FolderLock take(const std::string& folder, std::string& why);

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    explicit operator bool() const { return fd_ >= 0; }
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

} // namespace tg
