#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/ReplaceFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tg {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;
// The temporary files of a write are "<file>.tmp-XXXXXX".
constexpr const char* kTempTag = "tmp";
// Halfway between the largest float and the next power of two: every double below it reads
// back as a finite float (the largest float itself is written as 3.4028235e+38, a bit above it).
constexpr double kFloatRoundsToInfinity = 0x1.ffffffp127;

// Bad UTF-8 would make the file unwritable as JSON; it is repaired once, on the way in, so that
// memory and file always agree.
std::string validUtf8(const std::string& text) {
    const std::string quoted = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    const Json back = Json::parse(quoted, nullptr, false);
    return back.is_string() ? back.get<std::string>() : std::string();
}

// The shortest decimal that reads back as the same float, so the file says 0.1 and not
// 0.10000000149011612.
double shortestDouble(float value) {
    char buffer[64];
#ifdef __EMSCRIPTEN__
    // The web build's C++ library has no to_chars for floats: the fewest significant digits
    // that read back as the same float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
#else
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
#endif
    return std::strtod(buffer, nullptr);
}

struct Loaded {
    std::map<std::string, std::variant<bool, int, float, std::string>> values;
    std::string fault; // why the file cannot be used; "" when it can (or is absent)
};

Loaded parseSettings(const std::string& text) {
    Loaded out;
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        out.fault = "is not valid JSON";
        return out;
    }
    if (!doc.is_object() || !doc.contains("version") || !doc.contains("values") ||
        !doc["values"].is_object()) {
        out.fault = "is not a settings file (expected {\"version\": 1, \"values\": {...}})";
        return out;
    }
    if (doc["version"] != kFormatVersion) {
        out.fault = "has an unknown format version " + doc["version"].dump();
        return out;
    }
    for (const auto& [key, v] : doc["values"].items()) {
        if (key.size() > SettingsStore::kMaxTextBytes ||
            (v.is_string() && v.get_ref<const std::string&>().size() > SettingsStore::kMaxTextBytes)) {
            out.values.clear();
            out.fault =
                "holds a key or text longer than " + std::to_string(SettingsStore::kMaxTextBytes) + " bytes";
            return out;
        }
        if (v.is_boolean()) {
            out.values[key] = v.get<bool>();
        } else if (v.is_number_integer() && v >= std::numeric_limits<int>::min() &&
                   v <= std::numeric_limits<int>::max()) {
            out.values[key] = v.get<int>();
        } else if (v.is_number_float() && std::abs(v.get<double>()) < kFloatRoundsToInfinity) {
            out.values[key] = static_cast<float>(v.get<double>());
        } else if (v.is_string()) {
            out.values[key] = v.get<std::string>();
        } else {
            out.values.clear();
            out.fault = "holds \"" + key + "\" with a value that is not a bool, int, float or text";
            return out;
        }
    }
    return out;
}

// Renames a bad file to the first free "<path>.damaged-N"; the new name, or "" on failure.
std::string keepAside(const std::string& path, std::string& error) {
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = path + ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(candidate, ec))) continue;
        if (std::rename(path.c_str(), candidate.c_str()) == 0) return candidate;
        error = std::strerror(errno);
        return "";
    }
    error = "too many damaged copies already";
    return "";
}

// The file's bytes, or why they cannot be used. Its type is checked before it is opened, and it
// is opened without waiting, so a FIFO or a device named settings.json never blocks the launch.
std::string readSmallFile(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec))) return "is not a regular file";
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
    struct stat info {};
    std::string fault;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fault = "is not a regular file"; // swapped since the check
    } else if (info.st_size > static_cast<off_t>(SettingsStore::kMaxFileBytes)) {
        fault = "is larger than " + std::to_string(SettingsStore::kMaxFileBytes) + " bytes";
    } else {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                fault = std::string("cannot be read (") + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            if (text.size() > SettingsStore::kMaxFileBytes) { // grew while read
                fault = "is larger than " + std::to_string(SettingsStore::kMaxFileBytes) + " bytes";
                break;
            }
        }
    }
    ::close(fd);
    return fault;
}

struct Opened {
    Loaded loaded;
    bool memoryOnly = false; // a bad file that could not be kept aside stays untouched
};

Opened loadFile(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return {};

    Opened opened;
    std::string text;
    opened.loaded.fault = readSmallFile(path, text);
    if (opened.loaded.fault.empty()) opened.loaded = parseSettings(text);
    if (opened.loaded.fault.empty()) return opened;

    std::string error;
    const std::string aside = keepAside(path, error);
    if (!aside.empty()) {
        TG_LOG_ERROR("settings: %s %s; kept it as %s and started with empty settings", path.c_str(),
                     opened.loaded.fault.c_str(), aside.c_str());
        return {};
    }
    TG_LOG_ERROR("settings: %s %s and could not be kept aside (%s); started with empty settings, kept "
                 "in memory only",
                 path.c_str(), opened.loaded.fault.c_str(), error.c_str());
    opened.loaded = {};
    opened.memoryOnly = true;
    return opened;
}

// Writes text to path so that a reader (or a restart after a kill or a power cut) sees either
// the old file or the new one. "" on success, else what failed.
std::string replaceFile(const std::string& path, const std::string& text) {
    NewFile file = NewFile::beside(path, kTempTag);
    if (!file) return file.error();
    if (!writeAll(file.fd(), text)) return "cannot write " + file.name() + ": " + std::strerror(errno);
    return file.commit(true);
}

} // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

std::string SettingsStore::defaultFilePath() {
    return FileUtils::instance().getWritablePath() + "settings.json";
}

void SettingsStore::open(const std::string& filePath) {
    std::lock_guard fileLock(fileMutex_);
    openLocked(filePath);
}

void SettingsStore::openLocked(const std::string& filePath) {
    std::error_code ec;
    const fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // Left by writes a kill cut short; every writer of the file is this store, and it is not writing.
    NewFile::removeLeftovers(filePath, kTempTag);
    Opened opened = loadFile(filePath);
    std::lock_guard lock(mutex_);
    values_ = std::move(opened.loaded.values);
    path_ = filePath;
    memoryOnly_ = opened.memoryOnly;
    writeFailing_ = false;
}

void SettingsStore::ensureOpen() const {
    {
        std::lock_guard lock(mutex_);
        if (!path_.empty()) return;
    }
    std::lock_guard fileLock(fileMutex_);
    {
        std::lock_guard lock(mutex_);
        if (!path_.empty()) return;
    }
    // Only the singleton exists, never a const one; opening lazily is part of the first read.
    const_cast<SettingsStore*>(this)->openLocked(defaultFilePath());
}

std::string SettingsStore::filePath() const {
    std::lock_guard lock(mutex_);
    return path_;
}

void SettingsStore::reset() {
    std::lock_guard fileLock(fileMutex_);
    std::lock_guard lock(mutex_);
    values_.clear();
    path_.clear();
    memoryOnly_ = false;
    writeFailing_ = false;
}

template <class T> T SettingsStore::get(const std::string& key, T defaultValue) const {
    ensureOpen();
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    return get(key, defaultValue);
}
int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    return get(key, defaultValue);
}
float SettingsStore::getFloat(const std::string& key, float defaultValue) const {
    return get(key, defaultValue);
}
std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    return get(key, defaultValue);
}

bool SettingsStore::hasKey(const std::string& key) const {
    ensureOpen();
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

std::vector<std::string> SettingsStore::keys() const {
    ensureOpen();
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& entry : values_)
        out.push_back(entry.first);
    return out;
}

namespace {
Json toJson(const std::variant<bool, int, float, std::string>& value) {
    return std::visit(
        [](const auto& v) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                return shortestDouble(v);
            else
                return v;
        },
        value);
}
} // namespace

std::string SettingsStore::valueAsJson(const std::string& key) const {
    ensureOpen();
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    return it == values_.end() ? "" : toJson(it->second).dump();
}

void SettingsStore::setBool(const std::string& key, bool value) {
    write(key, value);
}
void SettingsStore::setInt(const std::string& key, int value) {
    write(key, value);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        TG_LOG_ERROR("settings: refused to store \"%s\": %f is not a finite number", key.c_str(),
                     static_cast<double>(value));
        return;
    }
    write(key, value);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    std::string text = validUtf8(value);
    if (text.size() > kMaxTextBytes) {
        TG_LOG_ERROR("settings: refused to store \"%s\": %zu bytes of text is more than %zu",
                     validUtf8(key).c_str(), text.size(), kMaxTextBytes);
        return;
    }
    write(key, std::move(text));
}

void SettingsStore::removeKey(const std::string& key) {
    write(key, std::nullopt);
}

void SettingsStore::write(const std::string& rawKey, std::optional<Value> value) {
    ensureOpen();
    const std::string key = validUtf8(rawKey);
    if (key.size() > kMaxTextBytes) {
        TG_LOG_ERROR("settings: refused a key of %zu bytes (more than %zu)", key.size(), kMaxTextBytes);
        return;
    }
    // Holding fileMutex_ across the update and the disk work keeps the file's order of states
    // the same as the order of the calls.
    std::lock_guard fileLock(fileMutex_);
    Json doc = {{"version", kFormatVersion}, {"values", Json::object()}};
    std::string path;
    std::optional<Value> before;
    {
        std::lock_guard lock(mutex_);
        const auto it = values_.find(key);
        const bool unchanged = value ? (it != values_.end() && it->second == *value) : it == values_.end();
        // The file already holds this state, unless the last write failed.
        if (unchanged && !writeFailing_) return;
        if (it != values_.end()) before = it->second;
        if (value)
            values_[key] = *value;
        else if (it != values_.end())
            values_.erase(it);
        for (const auto& [k, v] : values_)
            doc["values"][k] = toJson(v);
        path = memoryOnly_ ? "" : path_;
    }
    if (path.empty()) return; // memory only (reset() ran meanwhile, or the file is not ours to replace)
    const std::string text = doc.dump(2) + "\n";
    if (text.size() > kMaxFileBytes) {
        // The loader would refuse such a file: the store never grows past what it can read back.
        {
            std::lock_guard lock(mutex_);
            if (before)
                values_[key] = *before;
            else
                values_.erase(key);
        }
        TG_LOG_ERROR("settings: refused to store \"%s\": the file would grow past %zu bytes", key.c_str(),
                     kMaxFileBytes);
        return;
    }
    const std::string error = replaceFile(path, text);
    bool firstFailure = false;
    {
        std::lock_guard lock(mutex_);
        firstFailure = !error.empty() && !writeFailing_;
        writeFailing_ = !error.empty();
    }
    if (firstFailure)
        TG_LOG_ERROR("settings: %s; values are kept in memory only until a write succeeds", error.c_str());
    std::function<void()> written;
    {
        std::lock_guard lock(mutex_);
        if (error.empty()) written = written_;
    }
    if (written) written();
}

void SettingsStore::setWrittenListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    written_ = std::move(listener);
}

} // namespace tg
