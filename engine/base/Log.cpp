/*
 * Filters and delivers log lines: logf formats the text and passes it to logLine, which checks the
 * level and writes to the sink or the standard error stream. One mutex guards both the sink and
 * the threshold.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tg {

namespace {
// The bridge's thread logs too, so the sink is guarded.
std::mutex gMutex;
LogSink gSink;
LogLevel gLevel = LogLevel::Debug;

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void setLogLevel(LogLevel level) {
    std::lock_guard lock(gMutex);
    gLevel = level;
}

LogLevel logLevel() {
    std::lock_guard lock(gMutex);
    return gLevel;
}

void setLogSink(LogSink sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

void logLine(LogLevel level, const std::string& line) {
    std::lock_guard lock(gMutex);
    if (level < gLevel) return;
    if (gSink) {
        // Runs with the mutex held, so lines arrive one at a time; a sink must not call back into
        // the logger, as the mutex is not recursive.
        gSink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up (UTF-8 text) would compare as negative and be
        // escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Four characters and the terminator: a newline becomes \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

void logf(LogLevel level, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters, still terminated.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    logLine(level, buffer);
}

} // namespace tg
