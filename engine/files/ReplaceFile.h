#pragma once
// Replacing a file's content so that a reader (or a restart after a kill) sees either the old file
// or the new one, never half of it, and so that nothing planted in the folder is followed: the new
// content goes to a fresh, uniquely named file beside the target, created with
// O_CREAT | O_EXCL | O_NOFOLLOW (a link or file already there under that name is never opened),
// which is then renamed over the target.
//
//   NewFile file = NewFile::beside(path, "tmp");   // "<path>.tmp-k3J9xQ"
//   if (!file) return file.error();
//   ... write to file.fd() ...
//   std::string error = file.commit();             // flushes when asked, renames over path

#include <string>

namespace tg {

class NewFile {
public:
    // A new empty file "<path>.<tag>-XXXXXX" in path's folder, open for writing. It gets the
    // permissions path has now when path is a regular file (a settings file set to 0600 stays
    // 0600), else the usual ones for a new file (0666 less the umask).
    static NewFile beside(const std::string& path, const std::string& tag);
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) = delete;
    NewFile(const NewFile&) = delete;
    ~NewFile(); // an uncommitted file is closed and removed

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // Why the file could not be made; "" when it was.
    const std::string& error() const { return error_; }

    // Closes the file (after fsync when durable) and renames it over the target; with durable the
    // folder is flushed too, so the rename itself survives a power cut. "" on success, else what
    // failed (the new file is then removed and the target left as it was).
    std::string commit(bool durable);
    // Removes what beside(path, tag) made and a killed process left behind: names of exactly that
    // form, "<path>.<tag>-" and six letters or digits (never following a link: only the names go).
    // Only for a file whose writers are all in this process and not writing now.
    static void removeLeftovers(const std::string& path, const std::string& tag);
    // What the target's folder is named by: "." for a bare file name.
    static std::string folderOf(const std::string& path);

private:
    NewFile() = default;
    int fd_ = -1;
    std::string target_, name_, error_;
};

// Writes all of text to fd (retrying short writes); false with errno set on failure.
bool writeAll(int fd, const std::string& text);

} // namespace tg
