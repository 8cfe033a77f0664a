#pragma once
// The persistent key-value settings: bool, int, float and text values by key, kept in one JSON
// file ("settings.json" in the writable folder unless opened elsewhere).
//
// Reads come from memory. Every write replaces the file atomically before it returns (a
// temporary file in the same folder is written, flushed to disk and renamed over the old one),
// so a write whose call has returned survives a kill of the process. Thread-safe: the bridge's
// thread may write while the main loop reads; readers never wait for the disk.
//
// A value keeps its type: reading a key with another type's getter answers the default.
// A damaged or unreadable file (or one that is not a regular file, or is larger than
// kMaxFileBytes, or holds a key or text longer than kMaxTextBytes) is renamed to
// "<file>.damaged-N", the store starts empty and one line says so; when it cannot be renamed
// the store runs from memory and leaves it alone. Disk failures on write are logged; the value
// stays in memory.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tg {

class SettingsStore {
public:
    // The bounds that keep every write small: a key or a text value at most kMaxTextBytes, the
    // file at most kMaxFileBytes. Larger ones are refused when set and kept aside when loaded.
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    static SettingsStore& instance();
    // The file used when nothing was opened: settings.json in FileUtils' writable folder.
    static std::string defaultFilePath();

    // The first call of any of these (without open) opens defaultFilePath().
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;
    // Every key, sorted.
    std::vector<std::string> keys() const;
    // The value as JSON text ("true", "5", "0.5", "\"NULL\""); "" when the key is absent.
    std::string valueAsJson(const std::string& key) const;

    // Each writes the file before returning. Text is kept as valid UTF-8 (bad bytes become
    // U+FFFD); a float that is not finite, a key or text beyond kMaxTextBytes, and a write that
    // would make the file larger than kMaxFileBytes are refused with a log line.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void removeKey(const std::string& key);

    // Loads filePath (a missing file: empty store; a damaged one: kept aside, empty store) and
    // writes there from now on.
    void open(const std::string& filePath);
    // The file in use; "" before the first open.
    std::string filePath() const;
    // Called after each write that reached the file, on the writing thread (the web host copies
    // the file into the browser's storage then). One listener; an empty one removes it.
    void setWrittenListener(std::function<void()> listener);

    // Tests: forget every value and the file (the next use opens the default file again).
    void reset();

private:
    using Value = std::variant<bool, int, float, std::string>;

    SettingsStore() = default;
    void ensureOpen() const;
    template <class T> T get(const std::string& key, T defaultValue) const;
    // Sets (or, with no value, removes) key and writes the file.
    void write(const std::string& key, std::optional<Value> value);
    // With fileMutex_ held.
    void openLocked(const std::string& filePath);

    // Guards values_ and path_; held only briefly, never across disk work.
    mutable std::mutex mutex_;
    // Serializes writes so the file always holds the latest state; taken before mutex_.
    mutable std::mutex fileMutex_;
    std::map<std::string, Value> values_;
    std::string path_;
    std::function<void()> written_;
    bool memoryOnly_ = false;   // the file could not be kept aside: never written
    bool writeFailing_ = false; // a failure is logged once until a write succeeds again
};

} // namespace tg
